package sfs2x.client.entities;

/** A user as the client sees it: the server's id, the name, and whether it is this client's own. */
public class User {
    private final int id;
    private final String name;
    private final boolean itMe;

    public User(int id, String name, boolean itMe) {
        this.id = id;
        this.name = name;
        this.itMe = itMe;
    }

    public int getId() {
        return id;
    }

    public String getName() {
        return name;
    }

    public boolean isItMe() {
        return itMe;
    }

    @Override
    public String toString() {
        return "User(" + id + ", " + name + (itMe ? ", me)" : ")");
    }
}
