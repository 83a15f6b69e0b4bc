-- A two-read-port register file indexed with conv_integer, reset with a
-- nested others aggregate and written through on a read of the same
-- address, feeding an execute stage that mixes std_logic_arith unsigned
-- and signed operands (one bit wider results, mixed comparisons), with a
-- numeric_std bench unit that checks it.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity regfile is
  port (clk, rst, we : in std_logic;
        waddr, raddr_a, raddr_b : in std_logic_vector(2 downto 0);
        wdata : in std_logic_vector(7 downto 0);
        rdata_a, rdata_b : out std_logic_vector(7 downto 0));
end regfile;

architecture rtl of regfile is
  type regs_t is array (0 to 7) of std_logic_vector(7 downto 0);
  signal regs : regs_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if rst = '1' then
        regs <= (others => (others => '0'));
      elsif we = '1' then
        regs(conv_integer(waddr)) <= wdata;
      end if;
    end if;
  end process;
  rdata_a <= wdata when we = '1' and waddr = raddr_a else regs(conv_integer(raddr_a));
  rdata_b <= wdata when we = '1' and waddr = raddr_b else regs(conv_integer(raddr_b));
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity exec_stage is
  port (a, b : in std_logic_vector(7 downto 0);
        sum_us : out std_logic_vector(8 downto 0);
        less : out std_logic;
        wide : out std_logic_vector(11 downto 0));
end exec_stage;

architecture rtl of exec_stage is
begin
  -- a unsigned plus b signed gives a signed result one bit wider
  sum_us <= unsigned(a) + signed(b);
  less <= '1' when unsigned(a) < signed(b) else '0';
  wide <= conv_std_logic_vector(unsigned(a), 12) or conv_std_logic_vector(signed(b), 12);
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end tb;

architecture test of tb is
  signal clk, rst, we : std_logic := '0';
  signal waddr, raddr_a, raddr_b : std_logic_vector(2 downto 0) := "000";
  signal wdata, rdata_a, rdata_b : std_logic_vector(7 downto 0) := x"00";
  signal sum_us : std_logic_vector(8 downto 0);
  signal less : std_logic;
  signal wide : std_logic_vector(11 downto 0);

  procedure tick (signal c : out std_logic) is
  begin
    c <= '1';
    wait for 5 ns;
    c <= '0';
    wait for 5 ns;
  end procedure;
begin
  rf : entity work.regfile port map (clk, rst, we, waddr, raddr_a, raddr_b, wdata, rdata_a, rdata_b);
  ex : entity work.exec_stage port map (rdata_a, rdata_b, sum_us, less, wide);

  process
    type values is array (0 to 7) of integer;
    constant init : values := (200, -3, 17, -128, 255, 64, -1, 99);
  begin
    rst <= '1';
    tick(clk);
    rst <= '0';
    report "after reset r0=" & integer'image(to_integer(unsigned(rdata_a)));
    we <= '1';
    for i in init'range loop
      waddr <= std_logic_vector(to_unsigned(i, 3));
      raddr_a <= std_logic_vector(to_unsigned(i, 3));
      if init(i) < 0 then
        wdata <= std_logic_vector(to_signed(init(i), 8));
      else
        wdata <= std_logic_vector(to_unsigned(init(i), 8));
      end if;
      wait for 1 ns;
      assert rdata_a = wdata report "no write-through at " & integer'image(i) severity error;
      tick(clk);
    end loop;
    we <= '0';
    for i in 0 to 3 loop
      raddr_a <= std_logic_vector(to_unsigned(2 * i, 3));
      raddr_b <= std_logic_vector(to_unsigned(2 * i + 1, 3));
      wait for 1 ns;
      report "r" & integer'image(2 * i) & "=" & integer'image(to_integer(unsigned(rdata_a)))
        & " + r" & integer'image(2 * i + 1) & "=" & integer'image(to_integer(signed(rdata_b)))
        & " = " & integer'image(to_integer(signed(sum_us))) & ", less " & std_logic'image(less)
        & ", or-ed wide " & to_hstring(wide);
    end loop;
    wait;
  end process;
end test;
