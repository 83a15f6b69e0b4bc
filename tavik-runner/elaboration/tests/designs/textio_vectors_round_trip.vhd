library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  constant FILE_NAME : string := "vectors.txt";
  signal a, b : std_logic_vector(15 downto 0);
  signal sum : std_logic_vector(16 downto 0);
begin
  sum <= std_logic_vector(resize(unsigned(a), 17) + resize(unsigned(b), 17));

  process
    file f : text;
    variable l : line;
    variable status : file_open_status;
    variable va, vb : std_logic_vector(15 downto 0);
    variable vs : std_logic_vector(16 downto 0);
    variable n : integer;
    variable flag : boolean;
    variable t : time;
    variable good : boolean;
    variable ch : character;
    variable comment : string(1 to 7);
    variable errors, lines : natural := 0;
  begin
    -- Write the vector file.
    file_open(status, f, FILE_NAME, write_mode);
    assert status = open_ok report "cannot write " & FILE_NAME severity failure;
    write(l, string'("# a    b    sum   n flag time"));
    writeline(f, l);
    for i in 0 to 5 loop
      va := std_logic_vector(to_unsigned(i * 12345 mod 65536, 16));
      vb := std_logic_vector(to_unsigned((i + 3) * 7777 mod 65536, 16));
      vs := std_logic_vector(resize(unsigned(va), 17) + resize(unsigned(vb), 17));
      hwrite(l, va);
      write(l, ' ');
      hwrite(l, vb);
      write(l, ' ');
      write(l, vs);
      write(l, ' ');
      write(l, i - 2, right, 3);
      write(l, ' ');
      write(l, i mod 2 = 0);
      write(l, ' ');
      write(l, i * 1500 ps, left, 0, ns);
      writeline(f, l);
    end loop;
    file_close(f);

    -- Read it back and apply it to the adder.
    file_open(status, f, FILE_NAME, read_mode);
    assert status = open_ok report "cannot read " & FILE_NAME severity failure;
    while not endfile(f) loop
      readline(f, l);
      if l'length > 0 and l(l'left) = '#' then
        read(l, comment);
        report "skipping comment line starting " & comment;
        next;
      end if;
      hread(l, va, good);
      assert good report "bad hex a" severity failure;
      read(l, ch);
      hread(l, vb);
      read(l, vs);
      read(l, n);
      read(l, flag);
      read(l, t);
      a <= va;
      b <= vb;
      wait for 1 ns;
      lines := lines + 1;
      if sum /= vs then
        errors := errors + 1;
        report "sum mismatch" severity error;
      end if;
      report "a=" & to_hstring(va) & " b=" & to_hstring(vb) & " sum=" & to_string(sum)
        & " n=" & integer'image(n) & " flag=" & boolean'image(flag) & " t=" & time'image(t);
      deallocate(l);
    end loop;
    file_close(f);

    -- Append a trailer and count the lines.
    file_open(f, FILE_NAME, append_mode);
    write(l, string'("end ") & integer'image(lines));
    writeline(f, l);
    file_close(f);
    file_open(f, FILE_NAME, read_mode);
    n := 0;
    while not endfile(f) loop
      readline(f, l);
      n := n + 1;
    end loop;
    file_close(f);
    report "file has " & integer'image(n) & " lines, " & integer'image(errors) & " errors";
    wait;
  end process;
end architecture sim;
