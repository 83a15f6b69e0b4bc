library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use ieee.std_logic_textio.all;
library crc;
use crc.crc32_pkg.all;

entity tb_crc is
  generic (PACKETS_FILE : string := "packets.txt");
end entity tb_crc;

architecture sim of tb_crc is
  signal clk : std_ulogic := '0';
  signal rst : std_ulogic := '1';
  signal valid, sop, eop, done, good : std_ulogic := '0';
  signal data : byte_t := (others => '0');
  signal crc_out : crc_t;
  signal rnd : std_ulogic_vector(15 downto 0);
  signal stop : boolean := false;

  function verdict(ok : std_ulogic) return string is
  begin
    if ok = '1' then
      return "good";
    end if;
    return "bad";
  end function;
begin
  clk <= not clk after 5 ns when not stop;

  gen : entity crc.lfsr
    generic map (WIDTH => 16, TAPS => x"B400", SEED => x"ACE1")
    port map (clk => clk, rst => rst, en => '1', q => rnd);

  dut : entity crc.crc_checker
    port map (clk => clk, valid => valid, sop => sop, eop => eop, data => data, done => done, good => good,
              crc => crc_out);

  -- Writes the packet file: each line is a count of bytes, the bytes in hex and their CRC, one packet
  -- with a wrong CRC; then plays the file to the checker.
  process
    file f : text;
    variable l : line;
    variable n, count : integer;
    variable b : std_ulogic_vector(7 downto 0);
    variable bytes : string(1 to 32);
    variable c : crc_t;
    variable ok : boolean;
    variable status : file_open_status;
  begin
    assert crc32_of("123456789") = x"CBF43926" report "CRC-32 check value" severity failure;
    wait until falling_edge(clk);
    rst <= '0';
    file_open(status, f, PACKETS_FILE, write_mode);
    assert status = open_ok report "cannot write " & PACKETS_FILE severity failure;
    for p in 0 to 4 loop
      wait until falling_edge(clk);
      count := 3 + to_integer(unsigned(rnd(3 downto 0)));
      c := CRC_INIT;
      write(l, count);
      for i in 1 to count loop
        wait until falling_edge(clk);
        b := rnd(7 downto 0);
        c := crc32_update(c, b);
        write(l, ' ');
        hwrite(l, b);
      end loop;
      c := not c;
      if p = 3 then
        c(0) := not c(0);
      end if;
      write(l, string'(" crc "));
      hwrite(l, c);
      writeline(f, l);
    end loop;
    file_close(f);

    file_open(status, f, PACKETS_FILE, read_mode);
    while not endfile(f) loop
      readline(f, l);
      read(l, count, ok);
      next when not ok;
      for i in 1 to count + 4 loop
        if i <= count then
          hread(l, b);
        end if;
        if i = count + 1 then
          read(l, bytes(1 to 4));
          hread(l, c);
        end if;
        if i > count then
          b := c(8 * (i - count - 1) + 7 downto 8 * (i - count - 1));
        end if;
        wait until falling_edge(clk);
        valid <= '1';
        data <= b;
        sop <= '1' when i = 1 else '0';
        eop <= '1' when i = count + 4 else '0';
      end loop;
      wait until falling_edge(clk);
      valid <= '0';
      wait until falling_edge(clk);
      report "packet of " & integer'image(count) & " bytes, crc " & to_hstring(c) & ": " &
             verdict(good);
    end loop;
    file_close(f);
    report "crc stream done at " & time'image(now);
    stop <= true;
    wait;
  end process;
end architecture sim;
