x = /a\/b[/]/g.test(s) ? 'it\'s' : "q";
if (x)
{
  f(`t ${x}`)
}
