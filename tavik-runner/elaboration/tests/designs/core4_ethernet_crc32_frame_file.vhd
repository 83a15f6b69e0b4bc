-- Ethernet frame checker: a byte-serial CRC-32 (reflected, polynomial 0x04C11DB7) with an FCS check
-- over the residue 0xC704DD7B, fed from a text file of frames written by the bench itself. Each line
-- holds a tag and the frame's bytes in hex; the checker counts good and bad frames and the bench
-- compares them with the tags.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package crc_pkg is
  subtype byte is std_logic_vector(7 downto 0);
  type byte_array is array (natural range <>) of byte;
  function crc32_byte(crc : std_logic_vector(31 downto 0); d : byte) return std_logic_vector;
  function crc32(data : byte_array) return std_logic_vector;
end package;

package body crc_pkg is
  function crc32_byte(crc : std_logic_vector(31 downto 0); d : byte) return std_logic_vector is
    variable c : std_logic_vector(31 downto 0) := crc;
  begin
    for i in 0 to 7 loop
      if (c(0) xor d(i)) = '1' then
        c := ('0' & c(31 downto 1)) xor x"EDB88320";
      else
        c := '0' & c(31 downto 1);
      end if;
    end loop;
    return c;
  end function;

  function crc32(data : byte_array) return std_logic_vector is
    variable c : std_logic_vector(31 downto 0) := x"FFFFFFFF";
  begin
    for i in data'range loop
      c := crc32_byte(c, data(i));
    end loop;
    return not c;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.crc_pkg.all;

entity frame_checker is
  port (clk, rst : in std_logic;
        valid, last : in std_logic;
        data : in byte;
        good_count, bad_count : out natural;
        frame_ok : out std_logic;
        frame_done : out std_logic);
end entity;

architecture rtl of frame_checker is
  constant RESIDUE : std_logic_vector(31 downto 0) := x"DEBB20E3";
  signal crc : std_logic_vector(31 downto 0) := (others => '1');
  signal good, bad : natural := 0;
begin
  good_count <= good;
  bad_count <= bad;

  process (clk)
    variable next_crc : std_logic_vector(31 downto 0);
  begin
    if rising_edge(clk) then
      frame_done <= '0';
      if rst = '1' then
        crc <= (others => '1');
        good <= 0;
        bad <= 0;
        frame_ok <= '0';
      elsif valid = '1' then
        next_crc := crc32_byte(crc, data);
        if last = '1' then
          frame_done <= '1';
          if next_crc = RESIDUE then
            good <= good + 1;
            frame_ok <= '1';
          else
            bad <= bad + 1;
            frame_ok <= '0';
          end if;
          crc <= (others => '1');
        else
          crc <= next_crc;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use ieee.std_logic_textio.all;
use work.crc_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant FRAMES_FILE : string := "frames.txt";
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal valid, last, frame_ok, frame_done : std_logic := '0';
  signal data : byte := x"00";
  signal good, bad : natural;
  signal finished : boolean := false;

  -- The FCS goes on the wire least significant byte first.
  function with_fcs(payload : byte_array) return byte_array is
    constant fcs : std_logic_vector(31 downto 0) := crc32(payload);
  begin
    return payload & fcs(7 downto 0) & fcs(15 downto 8) & fcs(23 downto 16) & fcs(31 downto 24);
  end function;

  function ascii(s : string) return byte_array is
    variable r : byte_array(0 to s'length - 1);
  begin
    for i in r'range loop
      r(i) := std_logic_vector(to_unsigned(character'pos(s(s'low + i)), 8));
    end loop;
    return r;
  end function;
begin
  clk <= not clk after 5 ns when not finished else '0';
  dut : entity work.frame_checker port map (clk, rst, valid, last, data, good, bad, frame_ok, frame_done);

  writer_reader : process
    file f : text;
    variable l : line;
    variable status : file_open_status;
    variable frame : byte_array(0 to 63);
    variable b : byte;
    variable n : natural;
    variable tag : character;
    variable ok : boolean;
    variable expected_good, expected_bad, line_no : natural := 0;

    procedure put_frame(t : character; bytes : byte_array) is
      variable wl : line;
    begin
      write(wl, t);
      for i in bytes'range loop
        write(wl, ' ');
        hwrite(wl, bytes(i));
      end loop;
      writeline(f, wl);
    end procedure;
  begin
    assert crc32(ascii("123456789")) = x"CBF43926" report "CRC-32 check value" severity failure;

    file_open(status, f, FRAMES_FILE, write_mode);
    assert status = open_ok report "cannot create " & FRAMES_FILE severity failure;
    write(l, string'("# tag bytes..."));
    writeline(f, l);
    put_frame('G', with_fcs(ascii("hello, ethernet")));
    put_frame('G', with_fcs((x"FF", x"FF", x"FF", x"FF", x"FF", x"FF", x"00", x"11", x"22", x"33",
                             x"44", x"55", x"08", x"06", x"00", x"01")));
    frame(0 to 19) := with_fcs(ascii("corrupt me!!1234"));
    frame(3) := frame(3) xor x"04";
    put_frame('B', frame(0 to 19));
    put_frame('G', with_fcs(ascii("x")));
    frame(0 to 11) := with_fcs(ascii("fcs bad!"));
    frame(11) := not frame(11);
    put_frame('B', frame(0 to 11));
    file_close(f);

    wait until rising_edge(clk);
    rst <= '0';
    file_open(status, f, FRAMES_FILE, read_mode);
    assert status = open_ok report "cannot reopen " & FRAMES_FILE severity failure;
    while not endfile(f) loop
      readline(f, l);
      line_no := line_no + 1;
      next when l'length = 0 or l(l'low) = '#';
      read(l, tag);
      n := 0;
      loop
        hread(l, b, ok);
        exit when not ok;
        frame(n) := b;
        n := n + 1;
      end loop;
      deallocate(l);
      if tag = 'G' then expected_good := expected_good + 1; else expected_bad := expected_bad + 1; end if;
      for i in 0 to n - 1 loop
        valid <= '1';
        data <= frame(i);
        if i = n - 1 then last <= '1'; else last <= '0'; end if;
        wait until rising_edge(clk);
      end loop;
      valid <= '0';
      last <= '0';
      wait until rising_edge(clk);
      assert (frame_ok = '1') = (tag = 'G')
        report "line " & integer'image(line_no) & ": frame of " & integer'image(n) & " bytes checked "
               & std_logic'image(frame_ok) & ", tagged " & tag
        severity error;
    end loop;
    file_close(f);
    wait until rising_edge(clk);
    report "frames: " & integer'image(good) & " good, " & integer'image(bad) & " bad";
    assert good = expected_good and bad = expected_bad report "frame counts differ from tags" severity error;
    finished <= true;
    wait;
  end process;
end architecture;
