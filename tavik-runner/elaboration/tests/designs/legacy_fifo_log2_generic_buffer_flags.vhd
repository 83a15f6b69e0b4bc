-- A synchronous FIFO of an old code base: a log2 function in a package
-- sizing a port and the pointers, full and empty as buffer ports read back
-- inside, std_logic_vector pointers wrapping at a depth that is not a power
-- of two, writes past full and reads past empty.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

package util is
  function log2(n : natural) return natural;
end util;

package body util is
  function log2(n : natural) return natural is
    variable r : natural := 0;
    variable v : natural := 1;
  begin
    while v < n loop
      v := v * 2;
      r := r + 1;
    end loop;
    return r;
  end log2;
end util;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
use work.util.all;

entity fifo is
  generic (DEPTH : natural := 6; W : natural := 4);
  port (clk, rst, wr, rd : in std_logic;
        din : in std_logic_vector(W-1 downto 0);
        dout : out std_logic_vector(W-1 downto 0);
        full, empty : buffer std_logic;
        level : out std_logic_vector(log2(DEPTH) downto 0));
end fifo;

architecture rtl of fifo is
  constant AW : natural := log2(DEPTH);
  type mem_t is array (0 to DEPTH-1) of std_logic_vector(W-1 downto 0);
  signal mem : mem_t;
  signal wp, rp : std_logic_vector(AW-1 downto 0) := (others => '0');
  signal cnt : std_logic_vector(AW downto 0) := (others => '0');
begin
  process (clk, rst)
  begin
    if rst = '1' then
      wp <= (others => '0');
      rp <= (others => '0');
      cnt <= (others => '0');
    elsif clk'event and clk = '1' then
      if wr = '1' and full = '0' then
        mem(conv_integer(wp)) <= din;
        if wp = DEPTH - 1 then wp <= (others => '0'); else wp <= wp + 1; end if;
      end if;
      if rd = '1' and empty = '0' then
        if rp = DEPTH - 1 then rp <= (others => '0'); else rp <= rp + 1; end if;
      end if;
      if (wr = '1' and full = '0') and not (rd = '1' and empty = '0') then
        cnt <= cnt + 1;
      elsif (rd = '1' and empty = '0') and not (wr = '1' and full = '0') then
        cnt <= cnt - 1;
      end if;
    end if;
  end process;
  dout <= mem(conv_integer(rp));
  full <= '1' when cnt = DEPTH else '0';
  empty <= '1' when cnt = 0 else '0';
  level <= cnt;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture bench of tb is
  signal clk, rst, wr, rd, full, empty : std_logic := '0';
  signal din, dout : std_logic_vector(3 downto 0);
  signal level : std_logic_vector(3 downto 0);
begin
  dut : entity work.fifo port map (clk, rst, wr, rd, din, dout, full, empty, level);
  process
    procedure tick is
    begin
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
    end procedure;
  begin
    rst <= '1'; wait for 1 ns; rst <= '0';
    wr <= '1';
    for i in 1 to 8 loop
      din <= conv_std_logic_vector(i, 4);
      tick;
      report "wrote " & integer'image(i) & ": level " & integer'image(conv_integer(level)) & " full "
        & std_logic'image(full);
    end loop;
    wr <= '0';
    rd <= '1';
    for i in 1 to 7 loop
      report "read " & integer'image(conv_integer(dout)) & " empty " & std_logic'image(empty);
      tick;
    end loop;
    wait;
  end process;
end bench;
