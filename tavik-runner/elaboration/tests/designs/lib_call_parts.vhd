-- Subprogram calls that associate formals in parts, the way bus functional models pass records and
-- vectors: record elements by name, array slices and elements in any order, enumeration-indexed arrays,
-- and out parameters whose parts go to separate variables.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  type t_op is (OP_READ, OP_WRITE, OP_IDLE);
  type t_cmd is record
    op : t_op;
    addr : unsigned(7 downto 0);
    data : std_logic_vector(15 downto 0);
    last : boolean;
  end record;
  type t_lane is (LANE_A, LANE_B, LANE_C);
  type t_lane_counts is array (t_lane) of natural;

  function image (cmd : t_cmd) return string is
  begin
    return t_op'image(cmd.op) & " @" & to_hstring(cmd.addr) & " = " & to_hstring(cmd.data) &
           " last " & boolean'image(cmd.last);
  end function;

  procedure issue (cmd : t_cmd; tag : string := "cmd") is
  begin
    report tag & ": " & image(cmd);
  end procedure;

  procedure sum_lanes (counts : t_lane_counts; variable total : out natural) is
    variable acc : natural := 0;
  begin
    for lane in t_lane loop
      acc := acc + counts(lane);
    end loop;
    total := acc;
  end procedure;

  procedure split_word (word : std_logic_vector(15 downto 0); variable bytes : out std_logic_vector(15 downto 0)) is
  begin
    bytes := word(7 downto 0) & word(15 downto 8);
  end procedure;

  procedure show_nibbles (nibbles : bit_vector(11 downto 0)) is
  begin
    report "nibbles " & to_hstring(nibbles);
  end procedure;
begin
  process
    variable total : natural;
    variable hi, lo : std_logic_vector(7 downto 0);
    variable n : natural := 5;
  begin
    issue((OP_IDLE, x"00", x"0000", false));
    issue(cmd.op => OP_WRITE, cmd.addr => x"3C", cmd.data => x"BEEF", cmd.last => false);
    issue(cmd.data => x"1234", cmd.last => true, cmd.op => OP_READ, cmd.addr => to_unsigned(n, 8), tag => "parts");
    issue(tag => "late", cmd.op => OP_IDLE, cmd.addr => (others => '1'), cmd.data => (others => '0'), cmd.last => true);
    sum_lanes(counts(LANE_A) => 3, counts(LANE_B to LANE_C) => (4, n), total => total);
    report "lanes " & integer'image(total);
    sum_lanes(counts(LANE_C) => 1, counts(LANE_A) => 10, counts(LANE_B) => 100, total => total);
    report "lanes " & integer'image(total);
    split_word(x"A55A", bytes(15 downto 8) => hi, bytes(7 downto 0) => lo);
    report "hi " & to_hstring(hi) & " lo " & to_hstring(lo);
    show_nibbles(nibbles(3 downto 0) => x"1", nibbles(11 downto 8) => x"3", nibbles(7 downto 4) => x"2");
    wait;
  end process;
end architecture sim;
