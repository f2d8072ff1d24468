var a = 1; // one
b = 2;
/* block */ c = a + ++b - -d;
