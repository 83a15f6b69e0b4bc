library ieee; use ieee.numeric_bit.all;
package pk is
  type packet_t is record
    hdr   : bit_vector(7 downto 0);
    words : integer_vector(0 to 3);
    t     : time;
    ok    : boolean;
  end record;
  type packet_file is file of packet_t;
  type time_file is file of time;
  type str_file is file of string;
end package;

library ieee; use ieee.numeric_bit.all;
use work.pk.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    file pf : packet_file;
    file tf : time_file;
    file sf : str_file;
    variable st : file_open_status;
    variable p : packet_t;
    variable t : time;
    variable s : string(1 to 4);
    variable n : natural;
    variable count : natural := 0;
  begin
    file_open(st, pf, "pk.bin", write_mode);
    report "open write " & file_open_status'image(st);
    file_open(st, pf, "pk.bin", write_mode);
    report "open again " & file_open_status'image(st);
    for i in 1 to 3 loop
      write(pf, (hdr => bit_vector(to_unsigned(i * 17, 8)), words => (i, -i, i * 100, integer'high - i), t => i * 1.5 ns, ok => i = 2));
    end loop;
    file_close(pf);
    file_close(pf);  -- closing a closed file does nothing
    file_open(st, pf, "pk.bin", append_mode);
    write(pf, (hdr => x"FF", words => (others => 0), t => 0 fs, ok => true));
    file_close(pf);
    file_open(pf, "pk.bin", read_mode);
    while not endfile(pf) loop
      read(pf, p);
      count := count + 1;
      report "pkt " & integer'image(count) & " hdr " & to_hstring(p.hdr) & " w " & integer'image(p.words(0)) & "," &
        integer'image(p.words(1)) & "," & integer'image(p.words(2)) & "," & integer'image(p.words(3)) &
        " t " & time'image(p.t) & " ok " & boolean'image(p.ok);
    end loop;
    file_close(pf);
    file_open(tf, "t.bin", write_mode);
    write(tf, 1 ns); write(tf, -5 ps); write(tf, time'high);
    file_close(tf);
    file_open(tf, "t.bin", read_mode);
    while not endfile(tf) loop read(tf, t); report "time " & time'image(t); end loop;
    file_close(tf);
    file_open(sf, "s.bin", write_mode);
    write(sf, "ab"); write(sf, "cdef"); write(sf, "");
    file_close(sf);
    file_open(sf, "s.bin", read_mode);
    while not endfile(sf) loop
      s := "....";
      read(sf, s, n);
      report "str n=" & integer'image(n) & " '" & s & "'";
    end loop;
    file_close(sf);
    file_open(st, tf, "/nonexistent/dir/t.bin", read_mode);
    report "missing " & file_open_status'image(st);
    file_open(tf, "t.bin", read_mode);
    for i in 1 to 4 loop
      read(tf, t);
      report "read " & integer'image(i);
    end loop;
    report "not reached";
    wait;
  end process;
end architecture;
