-- Old-style design: a register file with an address decoder, written with std_logic_unsigned,
-- driven by a bench in numeric_std.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity regfile is
  generic (AW : integer := 4; DW : integer := 8);
  port (
    clk   : in  std_logic;
    we    : in  std_logic;
    addr  : in  std_logic_vector(AW - 1 downto 0);
    wdata : in  std_logic_vector(DW - 1 downto 0);
    rdata : out std_logic_vector(DW - 1 downto 0);
    sel   : out std_logic_vector(3 downto 0)
  );
end regfile;

architecture rtl of regfile is
  type mem_t is array (0 to 2 ** AW - 1) of std_logic_vector(DW - 1 downto 0);
  signal mem : mem_t;
begin
  -- decoder: four banks of four words
  decode : process (addr)
  begin
    sel <= (others => '0');
    if addr < 4 then
      sel(0) <= '1';
    elsif addr >= 4 and addr <= "0111" then
      sel(1) <= '1';
    elsif addr(3 downto 2) = "10" then
      sel(2) <= '1';
    else
      sel(3) <= '1';
    end if;
  end process decode;

  wr : process (clk)
  begin
    if clk'event and clk = '1' then
      if we = '1' then
        mem(conv_integer(addr)) <= wdata + addr;
      end if;
    end if;
  end process wr;

  rdata <= mem(conv_integer(addr));
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal we : std_logic := '0';
  signal addr : std_logic_vector(3 downto 0) := (others => '0');
  signal wdata, rdata : std_logic_vector(7 downto 0);
  signal sel : std_logic_vector(3 downto 0);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.regfile port map (clk, we, addr, wdata, rdata, sel);

  process
    variable sum : unsigned(15 downto 0) := (others => '0');
  begin
    for i in 0 to 15 loop
      addr <= std_logic_vector(to_unsigned(i, 4));
      wdata <= std_logic_vector(to_unsigned(i * 16 + 1, 8));
      we <= '1';
      wait until rising_edge(clk);
      wait for 1 ns;
      report "addr " & integer'image(i) & " sel " & to_string(sel);
    end loop;
    we <= '0';
    for i in 15 downto 0 loop
      addr <= std_logic_vector(to_unsigned(i, 4));
      wait for 1 ns;
      sum := sum + unsigned(rdata);
      report "read " & integer'image(i) & " = " & to_hstring(rdata);
    end loop;
    report "sum " & integer'image(to_integer(sum));
    running <= false;
    wait;
  end process;
end sim;
