-- A legacy timer block written against the Synopsys packages as older cores
-- are: std_logic_arith with std_logic_unsigned, conv_integer and
-- conv_std_logic_vector, ext and sxt, unsigned arithmetic on
-- std_logic_vector, clk'event and clk = '1', explicit sensitivity lists and
-- a register file indexed by conv_integer of the address.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity legacy_timer is
  port (
    clk     : in std_logic;
    rst_n   : in std_logic;
    wr      : in std_logic;
    addr    : in std_logic_vector(1 downto 0);
    wdata   : in std_logic_vector(7 downto 0);
    rdata   : out std_logic_vector(7 downto 0);
    irq     : out std_logic);
end legacy_timer;

architecture rtl of legacy_timer is
  type reg_file is array (0 to 3) of std_logic_vector(7 downto 0);
  -- 0: control (bit 0 enable, bit 1 auto reload), 1: prescale, 2: reload, 3: count (read only)
  signal regs : reg_file;
  signal pre_cnt : std_logic_vector(7 downto 0);
  signal count : std_logic_vector(7 downto 0);
  signal tick : std_logic;
begin
  write_p : process (clk, rst_n)
  begin
    if rst_n = '0' then
      regs <= (others => (others => '0'));
    elsif clk'event and clk = '1' then
      if wr = '1' and conv_integer(addr) /= 3 then
        regs(conv_integer(addr)) <= wdata;
      end if;
    end if;
  end process;

  prescale_p : process (clk, rst_n)
  begin
    if rst_n = '0' then
      pre_cnt <= (others => '0');
      tick <= '0';
    elsif clk'event and clk = '1' then
      tick <= '0';
      if regs(0)(0) = '1' then
        if pre_cnt >= regs(1) then
          pre_cnt <= (others => '0');
          tick <= '1';
        else
          pre_cnt <= pre_cnt + 1;
        end if;
      end if;
    end if;
  end process;

  count_p : process (clk, rst_n)
  begin
    if rst_n = '0' then
      count <= (others => '0');
      irq <= '0';
    elsif clk'event and clk = '1' then
      irq <= '0';
      if wr = '1' and addr = "10" then
        count <= wdata;
      elsif tick = '1' then
        if count = 0 then
          irq <= '1';
          if regs(0)(1) = '1' then
            count <= regs(2);
          end if;
        else
          count <= count - '1';
        end if;
      end if;
    end if;
  end process;

  read_p : process (addr, regs, count)
  begin
    if addr = "11" then
      rdata <= count;
    else
      rdata <= regs(conv_integer(addr));
    end if;
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst_n : std_logic := '0';
  signal wr : std_logic := '0';
  signal addr : std_logic_vector(1 downto 0) := "00";
  signal wdata, rdata : std_logic_vector(7 downto 0) := (others => '0');
  signal irq : std_logic;
  signal stop : boolean := false;
  signal irqs : integer := 0;
begin
  clk <= not clk after 5 ns when not stop else '0';

  dut : entity work.legacy_timer port map (clk, rst_n, wr, addr, wdata, rdata, irq);

  irq_count : process (clk)
  begin
    if clk'event and clk = '1' then
      if irq = '1' then
        irqs <= irqs + 1;
      end if;
    end if;
  end process;

  process
    procedure write_reg(a : integer; v : integer) is
    begin
      wait until clk'event and clk = '0';
      addr <= conv_std_logic_vector(a, 2);
      wdata <= conv_std_logic_vector(v, 8);
      wr <= '1';
      wait until clk'event and clk = '0';
      wr <= '0';
    end procedure;
    variable wide : std_logic_vector(11 downto 0);
    variable s : signed(7 downto 0);
    variable prod : std_logic_vector(15 downto 0);
  begin
    -- conversions the legacy packages give
    wide := ext("1010", 12);
    assert wide = x"00A" report "ext" severity error;
    wide := sxt("1010", 12);
    assert wide = x"FFA" report "sxt" severity error;
    s := conv_signed(-3, 8);
    assert conv_integer(s) = -3 report "conv_integer signed" severity error;
    assert conv_integer(unsigned'("11111101")) = 253 report "conv_integer unsigned" severity error;
    assert conv_std_logic_vector(300, 8) = x"2C" report "conv_std_logic_vector wraps" severity error;
    prod := std_logic_vector'(x"0F") * std_logic_vector'(x"03");
    wide := (std_logic_vector'("0011") + std_logic_vector'("0101")) & prod(7 downto 0);
    assert wide = x"82D" and prod = x"002D" report "unsigned operators" severity error;
    wait for 12 ns;
    rst_n <= '1';
    write_reg(1, 2);      -- tick every third clock
    write_reg(2, 4);      -- reload 4
    write_reg(0, 3);      -- enable with auto reload
    addr <= "11";
    wait for 200 ns;
    report "after 200 ns: count " & integer'image(conv_integer(rdata)) & ", " & integer'image(irqs) & " interrupts";
    write_reg(0, 1);      -- one shot: stops at zero
    wait for 200 ns;
    addr <= "11";
    wait for 1 ns;
    assert rdata = 0 report "one shot should rest at zero" severity error;
    for i in 0 to 3 loop
      addr <= conv_std_logic_vector(i, 2);
      wait for 1 ns;
      report "reg " & integer'image(i) & " = " & integer'image(conv_integer(rdata));
    end loop;
    report "interrupts " & integer'image(irqs);
    stop <= true;
    wait;
  end process;
end bench;
