library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity regbank is
  generic (INIT : integer_vector := (1, 2, 3, 4); NAMES : string := "a,b,c,d"; ENABLE_TRACE : boolean := false);
  port (clk : in std_logic; we : in std_logic := '0'; addr : in natural range 0 to INIT'length - 1 := 0;
        wdata : in integer := 0; rdata : out integer; irq : out std_logic := 'Z');
end entity;
architecture rtl of regbank is
  signal regs : integer_vector(INIT'range) := INIT;
  function field(s : string; n : natural) return string is
    variable k : natural := 0;
    variable start : positive := s'low;
  begin
    for i in s'range loop
      if s(i) = ',' then
        if k = n then return s(start to i - 1); end if;
        k := k + 1;
        start := i + 1;
      end if;
    end loop;
    if k = n then return s(start to s'high); end if;
    return "?";
  end function;
begin
  rdata <= regs(addr);
  process (clk)
  begin
    if rising_edge(clk) and we = '1' then
      regs(addr) <= wdata;
      if ENABLE_TRACE then
        report "write " & field(NAMES, addr) & " = " & integer'image(wdata);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  component regbank is
    generic (INIT : integer_vector := (10, 20, 30); NAMES : string := "x,y,z"; ENABLE_TRACE : boolean := true);
    port (clk : in std_logic; we : in std_logic := '0'; addr : in natural range 0 to INIT'length - 1 := 0;
          wdata : in integer := 0; rdata : out integer);
  end component;
  signal clk, we : std_logic := '0';
  signal addr : natural range 0 to 2 := 0;
  signal wdata, r1, r2, r3 : integer;
  signal irq : std_logic;
begin
  clk <= not clk after 5 ns;
  u1 : regbank port map (clk => clk, we => we, addr => addr, wdata => wdata, rdata => r1);
  u2 : entity work.regbank port map (clk => clk, rdata => r2, irq => irq);
  u3 : regbank generic map (INIT => (7, 8, 9), NAMES => "first,second,third") port map (clk, we, addr, wdata, r3);
  process
  begin
    wait for 1 ns;
    report "r1 " & integer'image(r1) & " r2 " & integer'image(r2) & " r3 " & integer'image(r3) & " irq " & to_string(irq);
    for i in 0 to 2 loop
      addr <= i;
      wdata <= 100 + i;
      we <= '1';
      wait until rising_edge(clk);
      wait for 1 ns;
      report "read back " & integer'image(r1) & " " & integer'image(r3);
    end loop;
    we <= '0';
    addr <= 1;
    wait for 1 ns;
    report "final " & integer'image(r1) & " " & integer'image(r2) & " " & integer'image(r3);
    std.env.finish;
  end process;
end architecture;
