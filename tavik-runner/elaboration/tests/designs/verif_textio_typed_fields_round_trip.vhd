use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type cfg_t is record
    name    : string(1 to 6);
    count   : integer;
    gain    : real;
    delay   : time;
    enable  : boolean;
    mode    : character;
    mask    : bit_vector(7 downto 0);
  end record;
  type cfg_list is array (natural range <>) of cfg_t;
  constant cfgs : cfg_list := (
    ("alpha ", 12, 1.5, 20 ns, true, 'a', x"0F"),
    ("beta  ", -7, -0.25, 1500 ps, false, 'b', x"A5"),
    ("gamma ", 0, 100.125, 3 us, true, 'z', x"FF"));
  constant fname : string := "typed_fields.txt";

  function image(c : cfg_t) return string is
  begin
    return c.name & integer'image(c.count) & " " & integer'image(integer(c.gain * 1000.0)) & "m "
      & time'image(c.delay) & " " & boolean'image(c.enable) & " " & c.mode & " " & to_string(c.mask);
  end function;
begin
  process
    file f : text;
    variable l : line;
    variable c : cfg_t;
    variable n : natural := 0;
    variable good : boolean;
  begin
    file_open(f, fname, write_mode);
    for i in cfgs'range loop
      write(l, cfgs(i).name);
      write(l, cfgs(i).count, right, 5);
      write(l, ' ');
      write(l, cfgs(i).gain, right, 10, 3);
      write(l, ' ');
      write(l, cfgs(i).delay, left, 0, ps);
      write(l, ' ');
      write(l, cfgs(i).enable);
      write(l, ' ');
      write(l, cfgs(i).mode);
      write(l, ' ');
      write(l, cfgs(i).mask);
      writeline(f, l);
    end loop;
    write(l, string'("junk line"));
    writeline(f, l);
    file_close(f);

    file_open(f, fname, read_mode);
    while not endfile(f) loop
      readline(f, l);
      report "line '" & l.all & "'";
      read(l, c.name, good);
      read(l, c.count, good);
      if not good then
        report "stop at a line without a count" severity warning;
        exit;
      end if;
      read(l, c.gain);
      read(l, c.delay);
      read(l, c.enable);
      read(l, c.mode);   -- the space
      read(l, c.mode);
      read(l, c.mask);
      report "read " & image(c) & " rest " & integer'image(l'length);
      assert c = cfgs(n) report "field mismatch in record " & integer'image(n) severity error;
      n := n + 1;
    end loop;
    file_close(f);
    report "records read " & integer'image(n);
    wait;
  end process;
end architecture;
