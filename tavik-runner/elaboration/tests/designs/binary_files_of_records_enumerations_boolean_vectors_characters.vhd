-- Binary files of records with arrays, of an enumeration, of boolean vectors read with a length, and of characters.
entity tb is end;
architecture a of tb is
  type state is (s_idle, s_busy, s_done);
  type vec3 is array (1 to 3) of real;
  type packet is record
    hdr : bit_vector(3 downto 0);
    st : state;
    pos : vec3;
    name : string(1 to 4);
    delay : time;
  end record;
  type packet_file is file of packet;
  type state_file is file of state;
  type bool_file is file of boolean_vector;
  type char_file is file of character;
  function img (b : boolean_vector) return string is
    variable r : string(1 to b'length);
  begin
    for i in b'range loop
      if b(i) then r(i - b'low + 1) := 'T'; else r(i - b'low + 1) := 'F'; end if;
    end loop;
    return r;
  end;
  procedure dump (p : packet) is
  begin
    report to_string(p.hdr) & " " & state'image(p.st) & " " & real'image(p.pos(1)) & "," & real'image(p.pos(3)) &
           " " & p.name & " " & time'image(p.delay);
  end;
begin
  process
    file pf : packet_file;
    file sf : state_file;
    file bf : bool_file;
    file cf : char_file;
    variable p : packet;
    variable s : state;
    variable b : boolean_vector(0 to 7);
    variable n : natural;
    variable c : character;
  begin
    file_open(pf, "p.bin", write_mode);
    write(pf, ("1010", s_busy, (1.5, 2.5, -3.75), "abcd", 7 ns));
    write(pf, (x"F", s_done, (others => 0.0), "wxyz", 1 ps));
    file_close(pf);
    file_open(sf, "s.bin", write_mode);
    for k in state loop write(sf, k); end loop;
    file_close(sf);
    file_open(bf, "b.bin", write_mode);
    write(bf, (true, false, true)); write(bf, (1 to 5 => false));
    file_close(bf);
    file_open(cf, "c.txt", write_mode);
    for k in 0 to 4 loop write(cf, character'val(character'pos('A') + k)); end loop;
    write(cf, LF);
    file_close(cf);

    file_open(pf, "p.bin", read_mode);
    while not endfile(pf) loop read(pf, p); dump(p); end loop;
    file_close(pf);
    file_open(sf, "s.bin", read_mode);
    while not endfile(sf) loop read(sf, s); report "state " & state'image(s); end loop;
    file_close(sf);
    file_open(bf, "b.bin", read_mode);
    while not endfile(bf) loop
      b := (others => true);
      read(bf, b, n);
      report "bools " & integer'image(n) & " " & img(b);
    end loop;
    file_close(bf);
    file_open(cf, "c.txt", read_mode);
    n := 0;
    while not endfile(cf) loop read(cf, c); n := n + 1; end loop;
    report "chars " & integer'image(n) & " last pos " & integer'image(character'pos(c));
    file_close(cf);
    wait;
  end process;
end;
