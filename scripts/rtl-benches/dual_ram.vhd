-- Two 256-word RAMs (arrays of std_logic_vector) written and read every clock through TO_INTEGER of
-- std_logic_vector addresses.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity ram is
  generic (AW : natural := 8; DW : natural := 32);
  port (clk, we : in std_logic; waddr, raddr : in std_logic_vector(AW-1 downto 0);
        wdata : in std_logic_vector(DW-1 downto 0); rdata : out std_logic_vector(DW-1 downto 0) := (others => '0'));
end entity;
architecture rtl of ram is
  type mem_t is array (0 to 2**AW-1) of std_logic_vector(DW-1 downto 0);
  signal mem : mem_t := (others => (others => '0'));
begin
  process (clk) begin
    if rising_edge(clk) then
      if we = '1' then mem(to_integer(unsigned(waddr))) <= wdata; end if;
      rdata <= mem(to_integer(unsigned(raddr)));
    end if;
  end process;
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is generic (CYCLES : natural := 200000); end entity;
architecture sim of tb is
  signal clk, we : std_logic := '0';
  signal waddr, raddr : std_logic_vector(7 downto 0) := (others => '0');
  signal wdata, rdata, rdata2 : std_logic_vector(31 downto 0) := (others => '0');
begin
  u0 : entity work.ram port map (clk, we, waddr, raddr, wdata, rdata);
  u1 : entity work.ram port map (clk, we, raddr, waddr, rdata, rdata2);
  clk <= not clk after 5 ns;
  process
    variable sum : unsigned(31 downto 0) := (others => '0');
  begin
    we <= '1';
    for i in 0 to CYCLES loop
      wait until rising_edge(clk);
      waddr <= std_logic_vector(unsigned(waddr) + 1);
      raddr <= std_logic_vector(unsigned(raddr) + 3);
      wdata <= std_logic_vector(unsigned(wdata) + 12345);
      sum := sum + unsigned(rdata) + unsigned(rdata2);
    end loop;
    report "sum " & to_hstring(sum);
    std.env.finish;
  end process;
end architecture;
