library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package regfile_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
end package regfile_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regfile_pkg.all;

entity regfile is
  port (
    clk   : in  std_logic;
    we    : in  std_logic;
    waddr : in  unsigned(3 downto 0);
    wdata : in  std_logic_vector(31 downto 0);
    raddr : in  unsigned(3 downto 0);
    rdata : out std_logic_vector(31 downto 0)
  );
end entity regfile;

architecture rtl of regfile is
  signal regs : slv_array(0 to 15)(31 downto 0) := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        regs(to_integer(waddr)) <= wdata;
      end if;
    end if;
  end process;
  rdata <= regs(to_integer(raddr));
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regfile_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk   : std_logic := '0';
  signal we    : std_logic := '0';
  signal waddr : unsigned(3 downto 0) := (others => '0');
  signal wdata : std_logic_vector(31 downto 0) := (others => '0');
  signal raddr : unsigned(3 downto 0) := (others => '0');
  signal rdata : std_logic_vector(31 downto 0);
begin
  dut : entity work.regfile
    port map (clk => clk, we => we, waddr => waddr, wdata => wdata, raddr => raddr, rdata => rdata);

  stimulus : process
    procedure tick is
    begin
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end procedure tick;
    variable expected : slv_array(0 to 15)(31 downto 0);
  begin
    for i in 0 to 15 loop
      we <= '1';
      waddr <= to_unsigned(i, 4);
      wdata <= std_logic_vector(to_unsigned(i * 16#01010101#, 32));
      expected(i) := std_logic_vector(to_unsigned(i * 16#01010101#, 32));
      tick;
    end loop;
    we <= '0';
    for i in 15 downto 0 loop
      raddr <= to_unsigned(i, 4);
      wait for 1 ns;
      assert rdata = expected(i)
        report "register " & integer'image(i) & " reads " & to_hstring(rdata) severity error;
      if i mod 5 = 0 then
        report "r" & integer'image(i) & " = " & to_hstring(rdata);
      end if;
    end loop;
    report "element length " & integer'image(expected'element'length) & ", range " &
      integer'image(expected(3)'left) & " downto " & integer'image(expected(3)'right);
    report "sum of r1 and r2: " & to_hstring(std_logic_vector(unsigned(expected(1)) + unsigned(expected(2))));
    std.env.finish;
  end process stimulus;
end architecture sim;
