library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type packet_t is record
    id    : natural;
    kind  : character;
    flags : bit_vector(3 downto 0);
    scale : real;
    late  : time;
  end record;
  type packet_file is file of packet_t;
  type int_file is file of integer;
  type packets_t is array (natural range <>) of packet_t;
  constant packets : packets_t := (
    (1, 'A', "0011", 0.5, 10 ns),
    (22, 'z', "1000", -2.75, 3 ps),
    (333, '#', "1111", 1.0e3, 1 us));
begin
  process
    file pf : packet_file;
    file nf : int_file;
    variable p : packet_t;
    variable n, total : integer := 0;
    variable st : file_open_status;
    variable l : line;
  begin
    file_open(st, pf, "packets.bin", write_mode);
    report "open for write: " & file_open_status'image(st);
    for i in packets'range loop
      write(pf, packets(i));
    end loop;
    file_close(pf);
    file_open(nf, "ints.bin", write_mode);
    for i in -3 to 4 loop
      write(nf, i * i * i);
    end loop;
    file_close(nf);
    file_open(nf, "ints.bin", append_mode);
    write(nf, integer'high);
    write(nf, integer'low);
    file_close(nf);

    file_open(pf, "packets.bin", read_mode);
    n := 0;
    while not endfile(pf) loop
      read(pf, p);
      write(l, string'("packet ") & integer'image(p.id) & " " & p.kind & " " & to_string(p.flags) & " " & real'image(p.scale) & " " & time'image(p.late));
      writeline(output, l);
      assert p = packets(n) report "packet mismatch" severity error;
      n := n + 1;
    end loop;
    file_close(pf);
    file_open(st, nf, "ints.bin", read_mode);
    n := 0;
    while not endfile(nf) loop
      read(nf, total);
      write(l, total);
      write(l, ' ');
      n := n + 1;
    end loop;
    writeline(output, l);
    file_close(nf);
    report "read " & integer'image(n) & " integers";
    file_open(st, nf, "missing/none.bin", read_mode);
    report "open missing: " & file_open_status'image(st);
    wait;
  end process;
end architecture;
