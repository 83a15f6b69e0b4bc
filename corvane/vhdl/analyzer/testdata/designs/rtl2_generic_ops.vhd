-- Generic operators and 2008 array forms: an entity with a generic type and
-- box-defaulted operator generics instantiated for unsigned, integer and
-- sfixed, arrays of unconstrained vectors with 'element, case statements on
-- generic-width and sliced selectors, and synthesis attributes on every
-- entity class (literals with signatures, labels, others, components).
library ieee;
use ieee.std_logic_1164.all;
entity r2go_reduce is
  generic (
    type T;
    N : positive := 4;
    function "+" (a, b : T) return T is <>;
    function "=" (a, b : T) return boolean is <>
  );
  port (clk : in std_logic; zero : in T; din : in T; dout : out T; same : out boolean);
end entity;
architecture rtl of r2go_reduce is
  type arr_t is array (0 to N - 1) of T;
  signal pipe : arr_t;
begin
  process (clk)
    variable acc : T;
  begin
    if rising_edge(clk) then
      pipe <= din & pipe(0 to N - 2);
      acc := zero;
      for i in pipe'range loop
        acc := acc + pipe(i);
      end loop;
      dout <= acc;
      same <= pipe(0) = pipe(N - 1);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
entity r2go_reduce_users is
  port (clk : in std_logic; a : in unsigned(7 downto 0); i : in integer range -100 to 100;
        s : in sfixed(3 downto -4);
        ua : out unsigned(7 downto 0); ia : out integer; sa : out sfixed(3 downto -4));
end entity;
architecture rtl of r2go_reduce_users is
  function sat_add (a, b : sfixed(3 downto -4)) return sfixed is
  begin
    return resize(a + b, a'high, a'low);
  end function;
  subtype s_t is sfixed(3 downto -4);
begin
  u_uns : entity work.r2go_reduce
    generic map (T => unsigned(7 downto 0), N => 3)
    port map (clk => clk, zero => (others => '0'), din => a, dout => ua, same => open);
  u_int : entity work.r2go_reduce
    generic map (T => integer)
    port map (clk => clk, zero => 0, din => i, dout => ia, same => open);
  u_fix : entity work.r2go_reduce
    generic map (T => s_t, "+" => sat_add)
    port map (clk => clk, zero => to_sfixed(0, 3, -4), din => s, dout => sa, same => open);
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package r2go_array_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  subtype byte_array is slv_array(open)(7 downto 0);
  type u_matrix is array (natural range <>, natural range <>) of unsigned;
  function transpose (v : slv_array) return slv_array;
  function sum (v : slv_array) return unsigned;
end package;
package body r2go_array_pkg is
  function transpose (v : slv_array) return slv_array is
    variable r : slv_array(v'element'range)(v'range);
  begin
    for i in v'range loop
      for j in v'element'range loop
        r(j)(i) := v(i)(j);
      end loop;
    end loop;
    return r;
  end function;
  function sum (v : slv_array) return unsigned is
    variable acc : unsigned(v'element'length + 3 downto 0) := (others => '0');
  begin
    for i in v'range loop
      acc := acc + unsigned(v(i));
    end loop;
    return acc;
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2go_array_pkg.all;
entity r2go_arrays is
  port (clk : in std_logic; d : in byte_array(0 to 3); m : in u_matrix(0 to 1, 0 to 1)(3 downto 0);
        t : out slv_array(0 to 7)(3 downto 0); s : out unsigned(11 downto 0));
end entity;
architecture rtl of r2go_arrays is
  signal x : byte_array(0 to 3);
  signal y : d'subtype;
  constant Z : slv_array := (x"00", x"11");
begin
  x <= d;
  y <= (others => (others => '0')) when clk = '1' else (0 => x"AA", 1 to 3 => x"55");
  t <= transpose(x);
  s <= sum(x) + m(1, 1) + unsigned(Z(1)) + x(0)'length + byte_array'element'length + y'element'length;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity r2go_case_sel is
  generic (AW : positive := 8);
  port (clk : in std_logic; addr : in std_logic_vector(AW - 1 downto 0); v : in std_logic_vector(15 downto 0);
        a, b : in std_logic; o : out std_logic_vector(3 downto 0));
end entity;
architecture rtl of r2go_case_sel is
  signal u : unsigned(AW - 1 downto 0);
begin
  u <= unsigned(addr);
  process (clk)
  begin
    if rising_edge(clk) then
      case addr is
        when x"00" => o <= "0001";
        when x"04" | x"08" => o <= "0010";
        when others => o <= "0000";
      end case;
      for i in 0 to 3 loop
        case v(4 * i + 3 downto 4 * i) is
          when "0000" => o(i) <= '0';
          when others => o(i) <= '1';
        end case;
      end loop;
      case unsigned(addr(3 downto 0)) is
        when "0000" => null;
        when others => null;
      end case;
      case u is
        when x"FF" => o <= "1111";
        when others => null;
      end case;
      case addr(AW - 1 downto AW - 2) is
        when "11" => o <= "1000";
        when "10" | "01" => null;
        when others => null;
      end case;
      case std_logic_vector'(a, b) is
        when "11" => null;
        when others => null;
      end case;
    end if;
  end process;
  with addr(1 downto 0) & a select
    o(0) <= '1' when "000",
            '0' when others;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
package r2go_attr_pkg is
  attribute enum_encoding : string;
  attribute fsm_encoding  : string;
  subtype code3 is std_logic_vector(2 downto 0);
  attribute code          : code3;
  attribute loc           : string;
  attribute box_type      : string;
  attribute keep          : boolean;
  attribute max_fanout    : integer;
  attribute dont_touch    : string;
  type state_t is (IDLE, RUN, STOP);
  attribute enum_encoding of state_t : type is "001 010 100";
  attribute code of IDLE : literal is "001";
  attribute code of RUN [return state_t] : literal is "010";
  function f (x : integer) return integer;
  procedure p (x : integer);
  attribute dont_touch of f : function is "yes";
  attribute dont_touch of p [integer] : procedure is "yes";
  subtype byte is std_logic_vector(7 downto 0);
  attribute box_type of byte : subtype is "x";
  constant K : integer := 3;
  attribute max_fanout of K : constant is 4;
end package;
package body r2go_attr_pkg is
  function f (x : integer) return integer is begin return x; end function;
  procedure p (x : integer) is begin end procedure;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use work.r2go_attr_pkg.all;
entity r2go_attr_user is
  port (clk : in std_logic; o : out std_logic_vector(2 downto 0));
  attribute loc of clk : signal is "P12";
  attribute dont_touch of r2go_attr_user : entity is "true";
end entity;
architecture rtl of r2go_attr_user is
  component buf is port (i : in std_logic; o : out std_logic); end component;
  attribute box_type of buf : component is "black_box";
  signal state : state_t := IDLE;
  signal a, b, c : std_logic;
  attribute fsm_encoding of state : signal is "one_hot";
  attribute keep of a, b : signal is true;
  attribute max_fanout of others : signal is 16;
  attribute loc of u1 : label is "SLICE_X0Y0";
  attribute dont_touch of rtl : architecture is "true";
  attribute loc of others : label is "any";
begin
  u1 : buf port map (i => clk, o => a);
  u2 : buf port map (i => a, o => b);
  process (clk)
    variable v : integer;
    attribute max_fanout of v : variable is 2;
  begin
    if rising_edge(clk) then
      state <= state_t'rightof(state) when state /= STOP else IDLE;
      o <= IDLE'code when state'fsm_encoding = "one_hot" else RUN'code;
      v := f(K'max_fanout) + a'max_fanout + c'max_fanout;
    end if;
  end process;
end architecture;
