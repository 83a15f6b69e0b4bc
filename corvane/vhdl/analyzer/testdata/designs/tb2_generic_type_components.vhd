-- A register entity with a generic type and a generic constant of that type, two
-- architectures; a component declaration with the same generics instantiated for an
-- enumeration and a constrained vector, bound by a configuration specification that maps
-- the component's generics onto the entity's, and by a configuration declaration using
-- the default generic and port maps.
library ieee; use ieee.std_logic_1164.all;
entity gt2_reg is
  generic (type t; RESET_VALUE : t);
  port (clk, rst : in std_logic; d : in t; q : out t);
end;
architecture rtl of gt2_reg is
begin
  q <= RESET_VALUE when rst = '1' else d when rising_edge(clk);
end;
architecture alt of gt2_reg is
begin
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then q <= RESET_VALUE; else q <= d; end if;
    end if;
  end process;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb2_generic_type_components is end;
architecture tb of tb2_generic_type_components is
  component reg is
    generic (type t; RESET_VALUE : t);
    port (clk, rst : in std_logic; d : in t; q : out t);
  end component;
  type state_t is (s0, s1);
  signal clk, rst : std_logic := '0';
  signal si, so : state_t;
  signal vi, vo : std_logic_vector(3 downto 0);
  for r1 : reg use entity work.gt2_reg(rtl) generic map (t => t, RESET_VALUE => RESET_VALUE);
begin
  r1 : reg generic map (t => state_t, RESET_VALUE => s0) port map (clk, rst, si, so);
  r2 : reg generic map (t => std_logic_vector(3 downto 0), RESET_VALUE => x"0") port map (clk => clk, rst => rst, d => vi, q => vo);
end;
configuration tb2_generic_type_components_cfg of tb2_generic_type_components is
  for tb
    for r2 : reg
      use entity work.gt2_reg(alt);
    end for;
  end for;
end configuration;
