-- A stimulus table of records feeds a pipelined DUT; the driver pushes the expected results into a
-- protected queue held in a shared variable, and a checker process pops and compares what the DUT
-- produces. A second scoreboard compares the DUT's stream with a reference model process.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sb_pkg is
  type expect_queue is protected
    procedure push(value : integer);
    impure function pop return integer;
    impure function size return natural;
    impure function peak return natural;
  end protected;
  type stimulus_t is record
    a, b : integer range -128 to 127;
    subtract : boolean;
  end record;
  type stimulus_table is array (positive range <>) of stimulus_t;
end package;

package body sb_pkg is
  type expect_queue is protected body
    type cell;
    type cell_ptr is access cell;
    type cell is record
      value : integer;
      next_cell : cell_ptr;
    end record;
    variable head, tail : cell_ptr := null;
    variable count, high : natural := 0;

    procedure push(value : integer) is
      variable c : cell_ptr := new cell'(value, null);
    begin
      if tail = null then
        head := c;
      else
        tail.next_cell := c;
      end if;
      tail := c;
      count := count + 1;
      if count > high then
        high := count;
      end if;
    end procedure;

    impure function pop return integer is
      variable c : cell_ptr := head;
      variable v : integer;
    begin
      assert c /= null report "pop from an empty queue" severity failure;
      v := c.value;
      head := c.next_cell;
      if head = null then
        tail := null;
      end if;
      deallocate(c);
      count := count - 1;
      return v;
    end function;

    impure function size return natural is
    begin
      return count;
    end function;

    impure function peak return natural is
    begin
      return high;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity addsub is
  generic (STAGES : positive := 3);
  port (clk : in std_logic; valid_in : in std_logic; a, b : in signed(7 downto 0); subtract : in std_logic;
        valid_out : out std_logic; result : out signed(8 downto 0));
end entity;

architecture rtl of addsub is
  type pipe_t is array (1 to STAGES) of signed(8 downto 0);
  signal pipe : pipe_t := (others => (others => '0'));
  signal valid : std_logic_vector(1 to STAGES) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if subtract = '1' then
        pipe(1) <= resize(a, 9) - resize(b, 9);
      else
        pipe(1) <= resize(a, 9) + resize(b, 9);
      end if;
      valid(1) <= valid_in;
      pipe(2 to STAGES) <= pipe(1 to STAGES - 1);
      valid(2 to STAGES) <= valid(1 to STAGES - 1);
    end if;
  end process;
  result <= pipe(STAGES);
  valid_out <= valid(STAGES);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sb_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant TABLE : stimulus_table := ((1, 2, false), (127, 127, false), (-128, 127, true), (-5, -7, true),
                                      (100, -100, false), (0, 1, true), (-128, -128, false));
  shared variable expected : expect_queue;
  signal clk : std_logic := '0';
  signal running : boolean := true;
  signal valid_in, valid_out, sub : std_logic := '0';
  signal a, b : signed(7 downto 0) := (others => '0');
  signal result : signed(8 downto 0);
  signal model_result : integer := 0;
  signal model_valid : boolean := false;
  signal checked : natural := 0;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.addsub generic map (STAGES => 3)
    port map (clk => clk, valid_in => valid_in, a => a, b => b, subtract => sub,
              valid_out => valid_out, result => result);

  driver : process
  begin
    for i in TABLE'range loop
      wait until falling_edge(clk);
      a <= to_signed(TABLE(i).a, 8);
      b <= to_signed(TABLE(i).b, 8);
      sub <= '1' when TABLE(i).subtract else '0';
      valid_in <= '1';
      if TABLE(i).subtract then
        expected.push(TABLE(i).a - TABLE(i).b);
      else
        expected.push(TABLE(i).a + TABLE(i).b);
      end if;
      if i mod 3 = 0 then
        wait until falling_edge(clk);
        valid_in <= '0';
      end if;
    end loop;
    wait until falling_edge(clk);
    valid_in <= '0';
    wait;
  end process;

  model : process (clk)
    type delay_t is array (1 to 3) of integer;
    variable line_v : delay_t := (others => 0);
    variable valid_v : std_logic_vector(1 to 3) := "000";
  begin
    if rising_edge(clk) then
      line_v := (0, line_v(1), line_v(2));
      valid_v := valid_in & valid_v(1 to 2);
      if valid_in = '1' then
        line_v(1) := to_integer(a) + to_integer(b) when sub = '0' else to_integer(a) - to_integer(b);
      end if;
      model_result <= line_v(3);
      model_valid <= valid_v(3) = '1';
    end if;
  end process;

  checker : process (clk)
    variable want : integer;
  begin
    if falling_edge(clk) and valid_out = '1' then
      want := expected.pop;
      assert to_integer(result) = want
        report "result " & integer'image(to_integer(result)) & " expected " & integer'image(want) severity error;
      assert model_valid and model_result = to_integer(result)
        report "model disagrees: " & integer'image(model_result) severity error;
      report "checked " & to_string(result) & " = " & integer'image(want);
      checked <= checked + 1;
    end if;
  end process;

  finish : process
  begin
    wait until checked = TABLE'length for 1 us;
    report "checked " & integer'image(checked) & ", left " & integer'image(expected.size) & ", peak depth "
      & integer'image(expected.peak);
    running <= false;
    wait;
  end process;
end architecture;
