-- A memory-mapped register block as vendor reference designs write it: an
-- address bus compared with integers and hex literals through
-- std_logic_unsigned, base + offset address sums of a std_logic_vector and
-- an integer, a case on the address with when others => null, a write-only
-- strobe register, and a read mux.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity regblock is
  port (clk, rst : in std_logic;
        addr : in std_logic_vector(7 downto 0);
        wr, rd : in std_logic;
        wdata : in std_logic_vector(7 downto 0);
        rdata : out std_logic_vector(7 downto 0);
        strobe : out std_logic);
end regblock;

architecture rtl of regblock is
  constant BASE : std_logic_vector(7 downto 0) := x"40";
  signal ctrl, stat, scratch : std_logic_vector(7 downto 0);
  signal hits : std_logic_vector(7 downto 0);
begin
  process (clk, rst)
  begin
    if rst = '1' then
      ctrl <= (others => '0');
      scratch <= x"5A";
      hits <= (others => '0');
      strobe <= '0';
    elsif clk'event and clk = '1' then
      strobe <= '0';
      if wr = '1' then
        hits <= hits + 1;
        case addr is
          when x"40" => ctrl <= wdata;
          when x"42" => scratch <= wdata + 1;
          when x"43" => strobe <= '1';
          when others => null;
        end case;
      end if;
    end if;
  end process;
  stat <= ctrl(3 downto 0) & hits(3 downto 0);
  rdata <= ctrl when rd = '1' and addr = BASE else
           stat when rd = '1' and addr = BASE + 1 else
           scratch when rd = '1' and addr = 16#42# else
           (others => '0');
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture bench of tb is
  component regblock
    port (clk, rst : in std_logic;
          addr : in std_logic_vector(7 downto 0);
          wr, rd : in std_logic;
          wdata : in std_logic_vector(7 downto 0);
          rdata : out std_logic_vector(7 downto 0);
          strobe : out std_logic);
  end component;
  signal clk, rst, wr, rd, strobe : std_logic := '0';
  signal addr, wdata, rdata : std_logic_vector(7 downto 0) := (others => '0');
  signal strobes : integer := 0;
  constant BASE : std_logic_vector(7 downto 0) := x"40";
begin
  dut : regblock port map (clk, rst, addr, wr, rd, wdata, rdata, strobe);
  process (clk)
  begin
    if clk'event and clk = '1' and strobe = '1' then
      strobes <= strobes + 1;
    end if;
  end process;

  process
    procedure tick is
    begin
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
    end procedure;
    procedure write_reg(offset : integer; v : integer) is
    begin
      addr <= BASE + offset;
      wdata <= conv_std_logic_vector(v, 8);
      wr <= '1';
      tick;
      wr <= '0';
    end procedure;
    procedure read_reg(offset : integer) is
    begin
      addr <= BASE + offset;
      rd <= '1';
      wait for 1 ns;
      report "read base+" & integer'image(offset) & " = " & integer'image(conv_integer(rdata));
      rd <= '0';
      tick;
    end procedure;
  begin
    rst <= '1';
    wait for 3 ns;
    rst <= '0';
    read_reg(2);
    write_reg(0, 16#9C#);
    write_reg(2, 254);
    write_reg(3, 0);
    write_reg(7, 1);
    write_reg(3, 0);
    read_reg(0);
    read_reg(1);
    read_reg(2);
    read_reg(5);
    report "strobes seen " & integer'image(strobes);
    wait;
  end process;
end bench;
