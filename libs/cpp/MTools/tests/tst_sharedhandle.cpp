// The reference-counted handle must destroy its object exactly once, when
// the last holder lets go, and never through a self-assignment.
#include "MTools/SharedHandle.h"
#include "TestSupport.h"

namespace {

// Each destruction adds one to a static that init resets to 0 before every test.
struct Tracked
{
    static int destroyed;
    virtual ~Tracked() { ++destroyed; }
};
int Tracked::destroyed = 0;

using Handle = MTools::SharedHandle<Tracked>;

// Gives true only when get() throws MTools::Error with the message "Null handle"; a normal return
// gives false, and other exception types propagate.
bool throwsNullHandle(const Handle& handle)
{
    try {
        handle.get();
    } catch (const MTools::Error& error) {
        return error.message() == MString("Null handle");
    }
    return false;
}

} // namespace

class TestSharedHandle : public QObject
{
    Q_OBJECT
private slots:
    void init() { Tracked::destroyed = 0; }
    void selfAssignmentKeepsTheObject();
    void emptyAssignedToLastHolderDestroysOnce();
    void twoHolders();
    void nullObjectGivesNull();
    void releaseEmptiesTheHandle();
};

void TestSharedHandle::selfAssignmentKeepsTheObject()
{
    Tracked* object = new Tracked;
    {
        Handle handle(object);
        Handle& alias = handle;
        // Self-assignment through operator= and through assign must leave the holders as they
        // were, so the object survives until the scope ends.
        handle = alias;
        handle.assign(alias);
        QCOMPARE(Tracked::destroyed, 0);
        QCOMPARE(handle.get(), object);
    }
    QCOMPARE(Tracked::destroyed, 1);
}

void TestSharedHandle::emptyAssignedToLastHolderDestroysOnce()
{
    Handle handle(new Tracked);
    handle = Handle();
    QCOMPARE(Tracked::destroyed, 1);
    QVERIFY(handle.isNull());
    QVERIFY(throwsNullHandle(handle));
    Handle& mutableHandle = handle;
    // The non-const get() throws as well.
    QVERIFY_EXCEPTION_THROWN(mutableHandle.get(), MTools::Error);
    // Assigning an empty handle to an already empty handle destroys nothing more.
    handle = Handle();
    QCOMPARE(Tracked::destroyed, 1);
}

void TestSharedHandle::twoHolders()
{
    Tracked* object = new Tracked;
    Handle first(object);
    {
        Handle second(first);
        Handle third;
        third = second;
        QCOMPARE(third.get(), object);
    }
    QCOMPARE(Tracked::destroyed, 0);

    // Assigning a handle that shares the block keeps the object alive.
    Handle other(first);
    first = other;
    QCOMPARE(Tracked::destroyed, 0);
    // The first object is still held by first, so replacing other's object destroys nothing.
    other = Handle(new Tracked);
    QCOMPARE(Tracked::destroyed, 0);
    first = Handle();
    QCOMPARE(Tracked::destroyed, 1);
    other.release();
    QCOMPARE(Tracked::destroyed, 2);
}

void TestSharedHandle::nullObjectGivesNull()
{
    {
        const Handle handle(nullptr);
        // A handle built from nullptr is not null: isNull() is false while get() returns nullptr,
        // and copying or destroying it destroys nothing.
        QVERIFY(!handle.isNull());
        QCOMPARE(handle.get(), static_cast<const Tracked*>(nullptr));
        Handle copy(handle);
        QCOMPARE(copy.get(), static_cast<Tracked*>(nullptr));
    }
    QCOMPARE(Tracked::destroyed, 0);
}

void TestSharedHandle::releaseEmptiesTheHandle()
{
    {
        Handle handle(new Tracked);
        // release destroys the object at once and leaves the handle empty, so get() throws.
        handle.release();
        QCOMPARE(Tracked::destroyed, 1);
        QVERIFY(throwsNullHandle(handle));
    }
    // The destructor must not release a second time.
    QCOMPARE(Tracked::destroyed, 1);
}

TV_TEST_MAIN_CORE(TestSharedHandle)
#include "tst_sharedhandle.moc"
