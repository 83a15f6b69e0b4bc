-- A sorted linked list of access values: insertion, removal of matches, reversal and freeing.
entity tb is
end entity tb;

architecture sim of tb is
  type str_ptr is access string;
  type cell;
  type cell_ptr is access cell;
  type cell is record
    key  : integer;
    name : str_ptr;
    link : cell_ptr;
  end record;

  procedure insert (head : inout cell_ptr; key : integer; name : string) is
    variable fresh : cell_ptr := new cell'(key, new string'(name), null);
    variable at : cell_ptr := head;
  begin
    if head = null or head.key >= key then
      fresh.link := head;
      head := fresh;
      return;
    end if;
    while at.link /= null and at.link.key < key loop
      at := at.link;
    end loop;
    fresh.link := at.link;
    at.link := fresh;
  end procedure;

  procedure remove_all (head : inout cell_ptr; key : integer; removed : out natural) is
    variable prev, at, gone : cell_ptr;
    variable n : natural := 0;
  begin
    at := head;
    while at /= null loop
      if at.key = key then
        gone := at;
        at := at.link;
        if prev = null then
          head := at;
        else
          prev.link := at;
        end if;
        deallocate(gone.name);
        deallocate(gone);
        n := n + 1;
      else
        prev := at;
        at := at.link;
      end if;
    end loop;
    removed := n;
  end procedure;

  -- The list as text, in a string of its own that the caller frees.
  procedure show (variable head : in cell_ptr; text : out str_ptr) is
    variable at : cell_ptr := head;
    variable s : str_ptr := new string'("");
    variable grown : str_ptr;
  begin
    while at /= null loop
      grown := new string'(s.all & " " & integer'image(at.key) & ":" & at.name.all);
      deallocate(s);
      s := grown;
      at := at.link;
    end loop;
    text := s;
  end procedure;

  procedure reverse (head : inout cell_ptr) is
    variable done, rest, next_cell : cell_ptr;
  begin
    rest := head;
    while rest /= null loop
      next_cell := rest.link;
      rest.link := done;
      done := rest;
      rest := next_cell;
    end loop;
    head := done;
  end procedure;
begin
  process
    variable list : cell_ptr;
    variable n : natural;
    variable text : str_ptr;
    constant keys : integer_vector := (42, -7, 13, 42, 0, 99, 13, 42);
  begin
    for i in keys'range loop
      insert(list, keys(i), "k" & integer'image(i));
    end loop;
    show(list, text);
    report "sorted:" & text.all;
    remove_all(list, 42, n);
    show(list, text);
    report "removed " & integer'image(n) & " of 42:" & text.all;
    remove_all(list, 1000, n);
    report "removed " & integer'image(n) & " of 1000";
    reverse(list);
    show(list, text);
    report "reversed:" & text.all;
    while list /= null loop
      remove_all(list, list.key, n);
    end loop;
    show(list, text);
    report "empty: " & boolean'image(list = null) & " """ & text.all & """";
    wait;
  end process;
end architecture sim;
