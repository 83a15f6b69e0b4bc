-- An Ethernet MDIO management master and a PHY register model sharing one
-- open-drain data line: both sides only pull low or release ('Z') and a
-- pull-up ('H') gives the idle level. The master sends the preamble, start,
-- opcode, PHY and register addresses, turns the bus around for reads and
-- samples on the rising MDC edge; the PHY answers on the falling edge.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mdio_master is
  generic (DIV : positive := 2);
  port (clk, rst : in std_logic;
        start, rd : in std_logic;
        phy, reg : in std_logic_vector(4 downto 0);
        wdata : in std_logic_vector(15 downto 0);
        rdata : out std_logic_vector(15 downto 0);
        busy : buffer std_logic;
        mdc : buffer std_logic;
        mdio : inout std_logic);
end entity;

architecture rtl of mdio_master is
  signal frame : std_logic_vector(63 downto 0);
  signal bitno : natural range 0 to 64 := 64;
  signal div_cnt : natural range 0 to DIV - 1 := 0;
  signal is_read : boolean := false;
  signal drive0 : boolean := false;
begin
  mdio <= '0' when drive0 else 'Z';

  process (clk, rst)
  begin
    if rst = '1' then
      bitno <= 64; mdc <= '0'; drive0 <= false; busy <= '0';
    elsif rising_edge(clk) then
      if busy = '0' then
        if start = '1' then
          -- 32 preamble ones, ST=01, OP=10 read / 01 write, PHYAD, REGAD, TA, data
          frame <= x"FFFFFFFF" & "01" & (rd & not rd) & phy & reg & "10" & wdata;
          is_read <= rd = '1';
          bitno <= 0; busy <= '1'; div_cnt <= 0; mdc <= '0';
        end if;
      elsif div_cnt = DIV - 1 then
        div_cnt <= 0;
        mdc <= not mdc;
        if mdc = '1' then
          -- falling MDC: present the next bit (released during turnaround and read data)
          if bitno = 64 then
            busy <= '0'; drive0 <= false;
          else
            if is_read and bitno >= 46 then
              drive0 <= false;
            else
              drive0 <= frame(63 - bitno) = '0';
            end if;
            bitno <= bitno + 1;
          end if;
        elsif is_read and bitno > 48 then
          -- rising MDC: sample the PHY's bit
          rdata <= rdata(14 downto 0) & to_x01(mdio);
        end if;
      else
        div_cnt <= div_cnt + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity phy_model is
  generic (ADDR : natural);
  port (mdc : in std_logic; mdio : inout std_logic := 'Z');
end entity;

architecture behav of phy_model is
begin
  process
    type regs_t is array (0 to 31) of std_logic_vector(15 downto 0);
    variable regs : regs_t := (0 => x"1140", 2 => x"0022", 3 => x"1622", others => x"0000");
    variable hdr : std_logic_vector(13 downto 0);
    variable ones : natural;
    variable r : natural;
    variable d : std_logic_vector(15 downto 0);
  begin
    mdio <= 'Z';
    ones := 0;
    -- wait for 32 ones then the start bits
    loop
      wait until rising_edge(mdc);
      if to_x01(mdio) = '1' then
        ones := ones + 1;
      elsif ones >= 32 then
        exit;
      else
        ones := 0;
      end if;
    end loop;
    hdr(13) := '0';
    for i in 12 downto 0 loop
      wait until rising_edge(mdc);
      hdr(i) := to_x01(mdio);
    end loop;
    -- hdr: ST(0) 1 OP(2) PHY(5) REG(5)
    r := to_integer(unsigned(hdr(4 downto 0)));
    if hdr(13 downto 12) = "01" and to_integer(unsigned(hdr(9 downto 5))) = ADDR then
      if hdr(11 downto 10) = "10" then
        wait until falling_edge(mdc);      -- first turnaround bit: released
        wait until falling_edge(mdc);
        mdio <= '0';                       -- second turnaround bit
        d := regs(r);
        for i in 15 downto 0 loop
          wait until falling_edge(mdc);
          mdio <= '0' when d(i) = '0' else 'Z';
        end loop;
        wait until falling_edge(mdc);
      else
        wait until rising_edge(mdc);
        wait until rising_edge(mdc);
        for i in 15 downto 0 loop
          wait until rising_edge(mdc);
          d(i) := to_x01(mdio);
        end loop;
        regs(r) := d;
        report "phy " & integer'image(ADDR) & " reg " & integer'image(r) & " <= " & to_hstring(d);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal start, rd, busy, mdc : std_logic := '0';
  signal phy, reg : std_logic_vector(4 downto 0) := (others => '0');
  signal wdata, rdata : std_logic_vector(15 downto 0) := (others => '0');
  signal mdio : std_logic;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  rst <= '0' after 12 ns;
  mdio <= 'H';
  m : entity work.mdio_master generic map (DIV => 2)
    port map (clk, rst, start, rd, phy, reg, wdata, rdata, busy, mdc, mdio);
  p1 : entity work.phy_model generic map (ADDR => 1) port map (mdc, mdio);
  p7 : entity work.phy_model generic map (ADDR => 7) port map (mdc => mdc, mdio => mdio);

  process
    procedure op(is_rd : std_logic; p, r : std_logic_vector(4 downto 0); d : std_logic_vector(15 downto 0)) is
    begin
      wait until falling_edge(clk);
      start <= '1'; rd <= is_rd; phy <= p; reg <= r; wdata <= d;
      wait until falling_edge(clk);
      start <= '0';
      wait until busy = '0';
    end procedure;
  begin
    wait for 20 ns;
    op('1', "00001", "00010", x"0000");
    report "phy 1 id1 = " & to_hstring(rdata);
    assert rdata = x"0022" report "phy 1 id register" severity error;
    op('0', "00111", "00100", x"01E1");
    op('1', "00111", "00100", x"0000");
    report "phy 7 reg 4 = " & to_hstring(rdata);
    assert rdata = x"01E1" report "written value not read back" severity error;
    op('1', "00111", "00000", x"0000");
    assert rdata = x"1140" report "phy 7 control" severity error;
    wait for 50 ns;
    assert mdio = 'H' report "bus not released" severity error;
    done <= true;
    wait;
  end process;
end architecture;
