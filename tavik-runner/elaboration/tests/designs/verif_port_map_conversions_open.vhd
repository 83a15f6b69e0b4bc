library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity regfile is
  generic (N : positive := 4);
  port (clk : in std_logic;
        we : in std_logic := '0';
        waddr : in natural range 0 to N - 1;
        wdata : in unsigned(7 downto 0);
        raddr : in natural range 0 to N - 1 := 0;
        rdata : out unsigned(7 downto 0);
        nonzero : out boolean;
        dbg : out integer);
end entity;
architecture rtl of regfile is
  type regs_t is array (0 to N - 1) of unsigned(7 downto 0);
  signal regs : regs_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) and we = '1' then regs(waddr) <= wdata; end if;
  end process;
  rdata <= regs(raddr);
  nonzero <= regs(raddr) /= 0;
  dbg <= to_integer(regs(0)) + to_integer(regs(N - 1));
  check : process (we)
  begin
    if we'event then report "we now " & std_logic'image(we) & " driving " & std_logic'image(we'last_value); end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal we : boolean := false;
  signal addr : std_logic_vector(1 downto 0) := "00";
  signal data : integer := 0;
  signal rd : std_logic_vector(7 downto 0);
  signal nz : boolean;
  function to_sl(b : boolean) return std_logic is begin if b then return '1'; else return '0'; end if; end function;
  function to_slv8(u : unsigned) return std_logic_vector is begin return std_logic_vector(u); end function;
begin
  clk <= not clk after 5 ns when now < 150 ns;
  dut : entity work.regfile generic map (N => 4)
    port map (clk => clk,
              we => to_sl(we),
              waddr => to_integer(unsigned(addr)),
              wdata => to_unsigned(data, 8),
              raddr => open,
              to_slv8(rdata) => rd,
              nonzero => nz,
              dbg => open);
  process
    alias dbg is <<signal .tb.dut.dbg : integer>>;
  begin
    for k in 0 to 3 loop
      wait until falling_edge(clk);
      we <= true; addr <= std_logic_vector(to_unsigned(3 - k, 2)); data <= 10 + k * 5;
    end loop;
    wait until falling_edge(clk);
    we <= false;
    wait until falling_edge(clk);
    report "rd " & to_string(rd) & " nz " & boolean'image(nz) & " dbg " & integer'image(dbg) & " at " & time'image(now);
    wait;
  end process;
end architecture;
