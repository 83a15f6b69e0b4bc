library ieee;
use ieee.std_logic_1164.all;

entity reg is
  generic (type t; init : t; function to_s (x : t) return string);
  port (clk : in std_logic; d : in t; q : out t);
end entity;
architecture rtl of reg is
begin
  process (clk)
    variable seen : boolean := false;
  begin
    if rising_edge(clk) then
      q <= d;
      report "reg " & to_s(d);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture a of tb is
  type point is record x, y : integer; end record;
  function pimg (p : point) return string is
  begin
    return "(" & integer'image(p.x) & "," & integer'image(p.y) & ")";
  end function;
  subtype byte is std_logic_vector(7 downto 0);
  type int_arr is array (0 to 2) of integer;
  function aimg (a : int_arr) return string is
  begin
    return integer'image(a(0)) & integer'image(a(1)) & integer'image(a(2));
  end function;
  function slv_img (v : std_logic_vector) return string is begin return to_string(v); end function;
  component reg is
    generic (type t; init : t; function to_s (x : t) return string);
    port (clk : in std_logic; d : in t; q : out t);
  end component;
  signal clk : std_logic := '0';
  signal dp, qp : point := (0, 0);
  signal db, qb : byte := (others => '0');
  signal di, qi : integer := 0;
  signal da, qa : int_arr := (others => 0);
begin
  up : entity work.reg generic map (t => point, init => (0, 0), to_s => pimg) port map (clk, dp, qp);
  ub : component reg generic map (t => byte, init => x"00", to_s => slv_img) port map (clk => clk, d => db, q => qb);
  ui : reg generic map (t => integer, init => 0, to_s => integer'image) port map (clk, di, qi);
  ua : entity work.reg generic map (t => int_arr, init => (1, 2, 3), to_s => aimg) port map (clk, da, qa);
  process begin
    dp <= (3, -4); db <= x"A5"; di <= 17; da <= (7, 8, 9);
    wait for 1 ns;
    clk <= '1';
    wait for 1 ns;
    report "out " & pimg(qp) & " " & to_string(qb) & " " & integer'image(qi) & " " & aimg(qa);
    assert qp = (3, -4) and qb = x"A5" and qi = 17 and qa = (7, 8, 9) severity failure;
    wait;
  end process;
end architecture;
