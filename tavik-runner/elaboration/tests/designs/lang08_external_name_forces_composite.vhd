library ieee; use ieee.std_logic_1164.all;
entity dut is end entity;
architecture a of dut is
  type rec is record a : std_logic; b : std_logic_vector(3 downto 0); end record;
  signal vec : std_logic_vector(3 downto 0) := "0000";
  signal r : rec := ('0', "0000");
begin
end architecture;
library ieee; use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    alias uvec is <<signal .tb.u.vec : std_logic_vector(3 downto 0)>>;
  begin
    uvec <= force "1010";
    wait for 1 ns;
    report "vec " & to_string(uvec);
    uvec(0) <= force '1';
    wait for 1 ns;
    report "vec " & to_string(uvec);
    uvec <= release;
    wait for 1 ns;
    report "vec " & to_string(uvec);
    wait;
  end process;
  u: entity work.dut;
end architecture;
