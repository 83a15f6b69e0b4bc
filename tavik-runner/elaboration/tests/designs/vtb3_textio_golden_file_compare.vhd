-- A golden-file flow: a reference model writes its expected values to a file (decimal, hex, bits,
-- strings and times on each line), then the checker reads the file back line by line with the good
-- flags of read, hread and sread and compares each field with what the DUT model produces.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  constant golden_name : string := "golden_vtb3.txt";

  function crc4(v : std_ulogic_vector(7 downto 0)) return std_ulogic_vector is
    variable c : std_ulogic_vector(3 downto 0) := "1111";
    variable fb : std_ulogic;
  begin
    for i in v'range loop
      fb := c(3) xor v(i);
      c := c(2 downto 0) & '0';
      if fb = '1' then
        c := c xor "0011";
      end if;
    end loop;
    return c;
  end function;
begin
  process
    file golden : text;
    variable l : line;
    variable status : file_open_status;
    variable data : std_ulogic_vector(7 downto 0);
    variable num, lines_read, mismatches : natural := 0;
    variable hex_field : std_ulogic_vector(7 downto 0);
    variable crc_field : std_ulogic_vector(3 downto 0);
    variable tag : string(1 to 4);
    variable tag_len : natural;
    variable stamp : time;
    variable good : boolean;
    variable extra : integer;
  begin
    -- Write the golden file.
    file_open(status, golden, golden_name, write_mode);
    assert status = open_ok report "cannot create the golden file" severity failure;
    write(l, string'("# index data crc tag time"));
    writeline(golden, l);
    for i in 0 to 11 loop
      data := std_ulogic_vector(to_unsigned((i * 53 + 7) mod 256, 8));
      write(l, i, right, 3);
      write(l, ' ');
      hwrite(l, data);
      write(l, ' ');
      write(l, crc4(data));
      if i mod 3 = 0 then
        write(l, string'(" even "));
      else
        write(l, string'(" odd "));
      end if;
      write(l, i * 2.5 ns, left, 0, ps);
      writeline(golden, l);
    end loop;
    -- A last line with a deliberately wrong crc, and one truncated line.
    write(l, string'(" 12 2A 0000 bad 1 ns"));
    writeline(golden, l);
    write(l, string'(" 13 G7"));
    writeline(golden, l);
    file_close(golden);

    -- Read it back and compare.
    file_open(status, golden, golden_name, read_mode);
    assert status = open_ok report "cannot reopen the golden file" severity failure;
    while not endfile(golden) loop
      readline(golden, l);
      next when l'length = 0 or l(l'low) = '#';
      lines_read := lines_read + 1;
      read(l, num, good);
      assert good report "index field" severity error;
      hread(l, hex_field, good);
      if not good then
        report "line " & integer'image(lines_read) & ": bad hex field, rest """ & l.all & """";
        mismatches := mismatches + 1;
        next;
      end if;
      read(l, crc_field, good);
      sread(l, tag, tag_len);
      read(l, stamp, good);
      assert good report "time field" severity error;
      data := std_ulogic_vector(to_unsigned((num * 53 + 7) mod 256, 8));
      if hex_field /= data or crc_field /= crc4(hex_field) or stamp /= num * 2.5 ns then
        mismatches := mismatches + 1;
        report "line " & integer'image(lines_read) & ": index " & integer'image(num) & " data " &
          to_hstring(hex_field) & " crc " & to_string(crc_field) & " expected " & to_string(crc4(hex_field)) &
          " tag " & tag(1 to tag_len) & " time " & time'image(stamp);
      end if;
      read(l, extra, good);
      assert not good report "nothing after the time" severity error;
    end loop;
    file_close(golden);
    report "golden lines " & integer'image(lines_read) & ", mismatches " & integer'image(mismatches);
    wait;
  end process;
end architecture;
