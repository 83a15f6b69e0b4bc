-- Selected names, attribute names, slices and indexed names in declarations.
library ieee;
use ieee.std_logic_1164.all;

package names_and_attributes is
  type pair is record
    low  : integer;
    high : std_logic_vector(7 downto 0);
  end record;
  type pair_access is access pair;
  type word_access is access std_logic_vector;
  type matrix is array (1 to 3, 0 to 4) of bit;

  constant origin : pair := (low => 0, high => (others => '0'));
  constant origin_low : integer := origin.low;
  constant origin_top : std_logic := origin.high(7);
  constant origin_nibble : std_logic_vector(3 downto 0) := origin.high(7 downto 4);
  constant width : natural := origin.high'length;
  constant top : natural := origin.high'high;
  constant rows : natural := matrix'length(1);
  constant columns : natural := matrix'length(2);
  constant column_high : integer := matrix'high(2);
  constant word : bit_vector(0 to 7) := x"A5";
  constant word_reversed : bit_vector(word'reverse_range) := word;
  constant first_half : bit_vector(0 to 3) := word(word'left to word'left + 3);
  constant image_text : string := integer'image(width);
  constant next_level : severity_level := severity_level'succ(note);
  constant level_position : natural := severity_level'pos(error);
  constant from_position : character := character'val(65);
  constant expanded : natural := names_and_attributes.width;
  constant standard_high : integer := std.standard.integer'high;
  constant ulogic_high : std_ulogic := std_ulogic'high;
  constant is_ascending : boolean := word'ascending;

  type counter is protected
    procedure increment (by : natural := 1);
    impure function value return natural;
  end protected counter;

  procedure walk (variable head : inout pair_access; variable buffer_word : inout word_access);
end package names_and_attributes;

package body names_and_attributes is
  type counter is protected body
    variable count : natural := 0;
    procedure increment (by : natural := 1) is
    begin
      count := count + by;
    end procedure increment;
    impure function value return natural is
    begin
      return count;
    end function value;
  end protected body counter;

  procedure walk (variable head : inout pair_access; variable buffer_word : inout word_access) is
    variable low_value : integer := head.low;
    variable whole : pair := head.all;
    variable top_bit : std_logic := head.high(7);
    variable word_length : natural := buffer_word'length;
    variable first_bit : std_logic := buffer_word(buffer_word'low);
    variable all_bits : std_logic_vector(buffer_word'range) := buffer_word.all;
    variable count : counter;
    variable current : natural := count.value;
  begin
  end procedure walk;
end package body names_and_attributes;

library ieee;
use ieee.std_logic_1164.all;

entity attribute_reader is
  port (clk : in std_logic; data : in std_logic_vector(7 downto 0));
end entity attribute_reader;

architecture rtl of attribute_reader is
  signal delayed_clk : std_logic;
  attribute depth : natural;
  attribute depth of delayed_clk : signal is 4;
  constant clk_depth : natural := delayed_clk'depth;
  constant instance_path : string := delayed_clk'path_name;
begin
  process
    variable rising : boolean := clk'event and clk = '1';
    variable last : std_logic := clk'last_value;
    variable since : time := clk'last_event;
    variable steady : boolean := data'stable(1 ns);
    variable quiet_data : boolean := data'quiet;
    variable late : std_logic := clk'delayed(2 ns);
  begin
    wait;
  end process;
end architecture rtl;
