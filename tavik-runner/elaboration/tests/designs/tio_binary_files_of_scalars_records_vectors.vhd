-- Files of other types than TEXT, written and read back: of INTEGER, REAL, TIME, CHARACTER, an
-- enumeration, a constrained bit vector, a record of mixed fields and an unconstrained STRING, whose
-- elements READ takes with a LENGTH. ENDFILE ends each loop; a file written again in WRITE_MODE starts
-- empty and APPEND_MODE adds after what it held.
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  type state is (idle, busy, done);
  type sample is record
    id : natural;
    level : real;
    at : time;
    flags : bit_vector(2 downto 0);
    mode : state;
    name : string(1 to 3);
  end record;
  type integer_file is file of integer;
  type real_file is file of real;
  type time_file is file of time;
  type character_file is file of character;
  type state_file is file of state;
  subtype byte is bit_vector(7 downto 0);
  type byte_file is file of byte;
  type sample_file is file of sample;
  type string_file is file of string;
begin
  process
    file fi : integer_file;
    file fr : real_file;
    file ft : time_file;
    file fc : character_file;
    file fe : state_file;
    file fb : byte_file;
    file fsm : sample_file;
    file fst : string_file;
    variable i : integer;
    variable r : real;
    variable t : time;
    variable c : character;
    variable st : state;
    variable b : byte;
    variable sm : sample;
    variable s : string(1 to 6);
    variable len : natural;
    variable o : line;
    variable count : natural;
  begin
    file_open(fi, "integers.bin", write_mode);
    for k in -2 to 2 loop
      write(fi, k * 1000);
    end loop;
    write(fi, integer'high);
    write(fi, integer'low);
    file_close(fi);
    file_open(fi, "integers.bin", append_mode);
    write(fi, 7);
    file_close(fi);
    file_open(fi, "integers.bin", read_mode);
    while not endfile(fi) loop
      read(fi, i);
      write(o, i);
      write(o, ' ');
    end loop;
    file_close(fi);
    writeline(output, o);

    file_open(fr, "reals.bin", write_mode);
    write(fr, 1.5);
    write(fr, -0.0);
    write(fr, real'high);
    write(fr, 1.0 / 3.0);
    file_close(fr);
    file_open(fr, "reals.bin", read_mode);
    while not endfile(fr) loop
      read(fr, r);
      write(o, real'image(r) & " ");
    end loop;
    file_close(fr);
    writeline(output, o);

    file_open(ft, "times.bin", write_mode);
    write(ft, 1 fs);
    write(ft, 25 ns);
    write(ft, -3 us);
    write(ft, time'high);
    file_close(ft);
    file_open(ft, "times.bin", read_mode);
    while not endfile(ft) loop
      read(ft, t);
      write(o, time'image(t) & " ");
    end loop;
    file_close(ft);
    writeline(output, o);

    file_open(fc, "characters.bin", write_mode);
    for k in 0 to 5 loop
      write(fc, character'val(character'pos('a') + k));
    end loop;
    write(fc, LF);
    write(fc, character'val(255));
    file_close(fc);
    file_open(fc, "characters.bin", read_mode);
    count := 0;
    while not endfile(fc) loop
      read(fc, c);
      count := count + 1;
      write(o, character'pos(c));
      write(o, ' ');
    end loop;
    file_close(fc);
    write(o, string'("= "));
    write(o, count);
    writeline(output, o);

    file_open(fe, "states.bin", write_mode);
    write(fe, done);
    write(fe, idle);
    write(fe, busy);
    file_close(fe);
    file_open(fe, "states.bin", read_mode);
    while not endfile(fe) loop
      read(fe, st);
      write(o, state'image(st) & " ");
    end loop;
    file_close(fe);
    writeline(output, o);

    file_open(fb, "bytes.bin", write_mode);
    write(fb, x"A5");
    write(fb, x"00");
    write(fb, x"FF");
    file_close(fb);
    file_open(fb, "bytes.bin", read_mode);
    while not endfile(fb) loop
      read(fb, b);
      write(o, b);
      write(o, ' ');
    end loop;
    file_close(fb);
    writeline(output, o);

    file_open(fsm, "samples.bin", write_mode);
    write(fsm, (1, 0.25, 10 ns, "101", busy, "abc"));
    write(fsm, (2, -4.5, 1 ms, "010", done, "xyz"));
    file_close(fsm);
    file_open(fsm, "samples.bin", read_mode);
    while not endfile(fsm) loop
      read(fsm, sm);
      write(o, sm.id);
      write(o, ' ' & real'image(sm.level) & ' ' & time'image(sm.at) & ' ');
      write(o, sm.flags);
      write(o, ' ' & state'image(sm.mode) & ' ' & sm.name & "; ");
    end loop;
    file_close(fsm);
    writeline(output, o);

    file_open(fst, "strings.bin", write_mode);
    write(fst, "ab");
    write(fst, "");
    write(fst, "sixsix");
    write(fst, "too long!");
    file_close(fst);
    file_open(fst, "strings.bin", read_mode);
    while not endfile(fst) loop
      s := (others => '.');
      read(fst, s, len);
      write(o, s & ":");
      write(o, len);
      write(o, ' ');
    end loop;
    file_close(fst);
    writeline(output, o);
    wait;
  end process;
end architecture;
