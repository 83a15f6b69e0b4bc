entity tb is end;
architecture a of tb is
  type urec is record
    id : integer;
    name : string;
  end record;
  subtype rec5 is urec(name(1 to 5));
  type rfile is file of rec5;
  type q_t is protected
    procedure put(r : urec);
    impure function get_name(i : natural) return string;
  end protected;
  type q_t is protected body
    type sp is access string;
    type sp_arr is array (0 to 7) of sp;
    variable names : sp_arr;
    variable n : natural := 0;
    procedure put(r : urec) is
    begin
      names(n) := new string'(r.name & "#" & integer'image(r.id));
      n := n + 1;
    end procedure;
    impure function get_name(i : natural) return string is
    begin
      return names(i).all;
    end function;
  end protected body;
  shared variable q : q_t;
begin
  process
    file f : rfile;
    variable r : rec5;
    variable u : urec(name(1 to 3));
  begin
    file_open(f, "urec.bin", write_mode);
    write(f, (id => 1, name => "alpha"));
    write(f, (id => 2, name => "bravo"));
    file_close(f);
    file_open(f, "urec.bin", read_mode);
    while not endfile(f) loop
      read(f, r);
      q.put(r);
    end loop;
    file_close(f);
    u := (id => 3, name => "xyz");
    q.put(u);
    q.put((id => 4, name => "longer name"));
    for i in 0 to 3 loop
      report "name " & q.get_name(i);
    end loop;
    report "r.name'length " & integer'image(r.name'length) & " u.name'high " & integer'image(u.name'high);
    wait;
  end process;
end;
