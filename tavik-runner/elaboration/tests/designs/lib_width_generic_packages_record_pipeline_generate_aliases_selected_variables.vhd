-- Width-generic packages instantiated per width, a pipeline of records built by for generate, aliases of
-- record elements and slices, and conditional and selected variable assignments.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package word_pkg is
  generic (WIDTH : positive; RESET_VALUE : natural := 0);
  subtype word_t is unsigned(WIDTH - 1 downto 0);
  type word_array is array (natural range <>) of word_t;
  constant ZERO : word_t := (others => '0');
  constant INIT : word_t := to_unsigned(RESET_VALUE, WIDTH);
  function parity(w : word_t) return std_logic;
  function saturate(x : natural) return word_t;
end package;

package body word_pkg is
  function parity(w : word_t) return std_logic is
    variable p : std_logic := '0';
  begin
    for i in w'range loop
      p := p xor w(i);
    end loop;
    return p;
  end function;

  function saturate(x : natural) return word_t is
  begin
    if x > 2 ** WIDTH - 1 then
      return (others => '1');
    end if;
    return to_unsigned(x, WIDTH);
  end function;
end package body;

package w4 is new work.word_pkg generic map (WIDTH => 4);
package w12 is new work.word_pkg generic map (WIDTH => 12, RESET_VALUE => 100);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pipe_pkg is
  type stage_t is record
    valid : std_logic;
    data  : unsigned(11 downto 0);
    tag   : std_logic_vector(3 downto 0);
  end record;
  type stage_array is array (natural range <>) of stage_t;
  constant IDLE : stage_t := (valid => '0', data => (others => '0'), tag => (others => '0'));
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pipe_pkg.all;
use work.w4;
use work.w12;

entity tb is
end entity;

architecture sim of tb is
  constant STAGES : positive := 4;
  signal clk : std_logic := '0';
  signal pipe : stage_array(0 to STAGES) := (others => IDLE);
  signal small : w4.word_array(0 to 2) := (others => w4.ZERO);
  signal big : w12.word_array(1 to 2) := (others => w12.INIT);
  signal done : boolean := false;
  alias head_data : unsigned(11 downto 0) is pipe(0).data;
  alias tail is pipe(STAGES);
  alias tail_hi : unsigned(3 downto 0) is pipe(STAGES).data(11 downto 8);
  type kind_t is (k_add, k_sub, k_shift, k_pass);
  type kind_array is array (natural range <>) of kind_t;
  constant KINDS : kind_array(0 to STAGES - 1) := (k_add, k_shift, k_sub, k_pass);
begin
  clk <= not clk after 5 ns when not done;

  stage : for i in 0 to STAGES - 1 generate
    process (clk)
      variable d : unsigned(11 downto 0);
      variable t : std_logic_vector(3 downto 0);
    begin
      if rising_edge(clk) then
        case KINDS(i) is
          when k_add => d := pipe(i).data + 3;
          when k_sub => d := pipe(i).data - 1;
          when k_shift => d := shift_left(pipe(i).data, 1);
          when k_pass => d := pipe(i).data;
        end case;
        t := pipe(i).tag;
        t(i) := '1' when pipe(i).valid = '1' else t(i);
        pipe(i + 1) <= (valid => pipe(i).valid, data => d, tag => t);
      end if;
    end process;
  end generate;

  stim : process
    variable k : natural;
    variable sel : std_logic_vector(1 downto 0);
    variable y : w4.word_t;
    variable z : w12.word_t;
    variable v : std_logic;
  begin
    for n in 0 to 6 loop
      wait until falling_edge(clk);
      v := '1' when n mod 3 /= 2 else '0';
      pipe(0) <= (valid => v, data => to_unsigned(100 * n, 12), tag => (others => '0'));
      sel := std_logic_vector(to_unsigned(n mod 4, 2));
      with sel select y :=
        w4.saturate(n) when "00",
        w4.saturate(3 * n) when "01",
        w4.ZERO when "10",
        w4.saturate(20) when others;
      z := w12.saturate(1000 * n) when n < 5 else w12.INIT;
      small(n mod 3) <= y;
      big(1 + n mod 2) <= z;
      report "n=" & integer'image(n) & " y=" & to_string(y) & " parity=" & std_logic'image(w4.parity(y)) &
        " z=" & to_hstring(z);
    end loop;
    pipe(0) <= IDLE;
    for n in 0 to STAGES loop
      wait until falling_edge(clk);
    end loop;
    report "small=" & to_string(small(0)) & "," & to_string(small(1)) & "," & to_string(small(2)) &
      " big=" & to_hstring(big(1)) & "," & to_hstring(big(2)) & " w12 high " &
      integer'image(w12.word_t'high) & " base " & integer'image(natural'base'low);
    done <= true;
    wait;
  end process;

  mon : process (clk)
  begin
    if falling_edge(clk) and tail.valid = '1' then
      report "out data=" & integer'image(to_integer(tail.data)) & " hi=" & to_string(tail_hi) & " tag=" &
        to_string(tail.tag) & " head=" & integer'image(to_integer(head_data));
    end if;
  end process;
end architecture;
