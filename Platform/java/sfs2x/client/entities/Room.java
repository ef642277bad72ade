package sfs2x.client.entities;

import java.util.ArrayList;
import java.util.List;

/** A room as the client sees it, with the users the server has told about. */
public class Room {
    private final int id;
    private final String name;
    private final boolean game;
    private final List<User> users = new ArrayList<>();

    public Room(int id, String name, boolean game) {
        this.id = id;
        this.name = name;
        this.game = game;
    }

    public int getId() {
        return id;
    }

    public String getName() {
        return name;
    }

    public boolean isGame() {
        return game;
    }

    public void addUser(User user) {
        users.add(user);
    }

    public void removeUser(User user) {
        users.removeIf(u -> u.getId() == user.getId());
    }

    public User getUserById(int userId) {
        for (User user : users) {
            if (user.getId() == userId) {
                return user;
            }
        }
        return null;
    }

    @Override
    public String toString() {
        return "Room(" + id + ", " + name + (game ? ", game)" : ")");
    }
}
