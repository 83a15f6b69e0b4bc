-- VHDL-2008 reads of out ports, 'driving and 'driving_value, inout signal parameters.
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
entity outread is port (clk : in std_logic; q : out unsigned(7 downto 0); flag : out std_logic; v : out integer := 0); end;
architecture a of outread is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= q + 1;
      flag <= not flag;
      v <= v + 1 when v < 100 else 0;
      assert q'driving_value /= x"FF" or flag'driving;
    end if;
  end process;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
entity outread_top is port (clk : in std_logic; r : out unsigned(7 downto 0)); end;
architecture a of outread_top is
  procedure bump (signal s : inout unsigned) is begin s <= s + 1; end;
  signal t : unsigned(7 downto 0) := (others => '0');
begin
  u : entity work.outread port map (clk => clk, q => r, flag => open, v => open);
  process (clk) begin if rising_edge(clk) then bump(t); end if; end process;
end;
