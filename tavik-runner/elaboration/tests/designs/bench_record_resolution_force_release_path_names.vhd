library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package res_pkg is
  type arb_t is record
    owner : integer;
    req   : natural;
  end record;
  type arb_vector is array (natural range <>) of arb_t;
  function resolve_arb(v : arb_vector) return arb_t;
  subtype arb_res_t is resolve_arb arb_t;
  procedure check_parity(signal d : in std_logic_vector; signal p : in std_logic; constant name : string);
end package;

package body res_pkg is
  function resolve_arb(v : arb_vector) return arb_t is
    variable r : arb_t := (owner => -1, req => 0);
  begin
    for i in v'range loop
      r.req := r.req + v(i).req;
      if v(i).owner > r.owner then
        r.owner := v(i).owner;
      end if;
    end loop;
    return r;
  end function;

  procedure check_parity(signal d : in std_logic_vector; signal p : in std_logic; constant name : string) is
  begin
    if d'event or p'event then
      assert (xor d) = p report name & ": parity error on " & to_hstring(d) severity warning;
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.res_pkg.all;

entity leaf is
  generic (ID : natural);
  port (o : out std_logic);
end entity;

architecture beh of leaf is
begin
  o <= '1' after ID * 1 ns;
  process
  begin
    report "I am " & leaf'path_name & " / " & o'instance_name;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.res_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal arb : arb_res_t;
  signal d : std_logic_vector(7 downto 0) := x"00";
  signal p : std_logic := '0';
  signal sel : std_logic_vector(1 downto 0) := "00";
  signal y, z : std_logic_vector(3 downto 0);
  signal leaves : std_logic_vector(0 to 2);
  signal forced : unsigned(3 downto 0) := x"3";
  signal cnt : natural := 0;
begin
  g : for i in leaves'range generate
    l : entity work.leaf generic map (ID => i + 1) port map (leaves(i));
  end generate;

  d1 : arb <= (owner => 3, req => 1) after 1 ns, (owner => 1, req => 2) after 4 ns;
  d2 : process
  begin
    arb <= (owner => 2, req => 5);
    wait for 2 ns;
    arb <= (owner => 7, req => 0);
    wait;
  end process;

  check_parity(d, p, "bus");
  assert cnt < 4 report "cnt reached " & integer'image(cnt) severity note;

  with sel select y <=
    "0001" when "00",
    "0010" when "01",
    "0100" when "10",
    "1000" when others;

  z <= "1111" when sel(1) = '1' else "0000";

  process (arb)
  begin
    report "arb owner " & integer'image(arb.owner) & " req " & integer'image(arb.req);
  end process;

  process
  begin
    wait for 5 ns;
    for i in 0 to 3 loop
      sel <= std_logic_vector(to_unsigned(i, 2));
      d <= std_logic_vector(to_unsigned(i * 3, 8));
      p <= '0' when i mod 2 = 0 else '1';
      wait for 1 ns;
      cnt <= cnt + 2;
      report "sel " & to_string(sel) & " y " & to_string(y) & " z " & to_string(z) & " leaves " & to_string(leaves);
    end loop;
    forced <= force x"A";
    wait for 1 ns;
    report "forced " & to_hstring(forced);
    forced <= x"5";
    wait for 1 ns;
    report "still forced " & to_hstring(forced);
    forced <= release;
    wait for 1 ns;
    report "released " & to_hstring(forced);
    forced <= x"6";
    wait for 1 ns;
    report "assigned " & to_hstring(forced);
    wait;
  end process;
end architecture;
