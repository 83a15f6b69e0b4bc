library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package pk is
  type int_vec is array (natural range <>) of integer;
  procedure watch(signal s : in std_logic_vector; constant who : in string);
end package;
package body pk is
  procedure watch(signal s : in std_logic_vector; constant who : in string) is
  begin
    loop
      wait on s;
      report who & " saw " & to_string(s);
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pk.all;
entity unit is
  generic (weights : int_vec; label_s : string);
  port (v : in std_logic_vector; q : out unsigned(7 downto 0));
begin
  watch(v, label_s);
end entity;
architecture a of unit is
begin
  process (v)
    variable acc : integer;
  begin
    acc := 0;
    for k in v'range loop
      if v(k) = '1' then
        acc := acc + weights(weights'low + (k - v'low) mod weights'length);
      end if;
    end loop;
    q <= to_unsigned(acc mod 256, 8);
  end process;
  process begin
    report unit'simple_name & " " & label_s & " v'range " & integer'image(v'left) & " " & boolean'image(v'ascending) & " " & integer'image(v'right);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pk.all;
entity tb is
end entity;
architecture t of tb is
  type color_t is (red, green, blue, white);
  constant ws : int_vec(1 to 3) := (1, 10, 100);
  signal a : std_logic := '0';
  signal b : std_logic_vector(1 to 2) := "00";
  signal q1, q2 : unsigned(7 downto 0);
  signal slv : std_logic_vector(7 downto 0);
  type q_arr is array (color_t range <>) of unsigned(7 downto 0);
  signal qs : q_arr(green to white);
  signal sel : std_logic_vector(2 downto 0) := "000";
begin
  u1 : entity work.unit generic map (weights => ws, label_s => "u1") port map (v(0) => a, v(1) => b(1), v(2) => b(2), q => q1);
  u2 : entity work.unit generic map (weights => (5, 7), label_s => "u2")
    port map (v => sel, std_logic_vector(q) => slv);
  g : for c in color_t range green to white generate
    function pick(x : color_t) return std_logic_vector is
    begin
      return std_logic_vector(to_unsigned(color_t'pos(x), 3));
    end function;
    signal loc : std_logic_vector(2 downto 0);
    component unit is
      generic (weights : int_vec; label_s : string);
      port (v : in std_logic_vector; q : out unsigned(7 downto 0));
    end component;
  begin
    loc <= pick(c) xor sel;
    ui : unit generic map (weights => ws(2 to 3), label_s => "g" & color_t'image(c)) port map (v => loc, q => qs(c));
  end generate;
  gn : for i in natural range 1 to 2 generate
    constant me : string := gn'path_name & integer'image(i);
  begin
    process begin report "gn " & me; wait; end process;
  end generate;
  process begin
    wait for 1 ns;
    report "q1=" & to_string(q1) & " slv=" & to_string(slv);
    a <= '1'; b <= "01"; sel <= "101";
    wait for 1 ns;
    report "q1=" & to_string(q1) & " slv=" & to_string(slv);
    for c in qs'range loop
      report color_t'image(c) & " " & integer'image(to_integer(qs(c)));
    end loop;
    wait;
  end process;
end architecture;
