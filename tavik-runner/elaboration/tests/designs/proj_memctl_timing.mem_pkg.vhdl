library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mem_pkg is
  constant BANKS : positive := 4;
  constant ROW_W : positive := 10;
  constant COL_W : positive := 6;
  subtype bank_t is natural range 0 to BANKS - 1;
  subtype row_t is unsigned(ROW_W - 1 downto 0);
  subtype col_t is unsigned(COL_W - 1 downto 0);
  subtype word_t is std_logic_vector(15 downto 0);

  type cmd_t is (CMD_NOP, CMD_ACTIVATE, CMD_READ, CMD_WRITE, CMD_PRECHARGE, CMD_REFRESH);

  type timing_t is record
    t_rcd  : time;
    t_rp   : time;
    t_ras  : time;
    t_cas  : natural;
    t_refi : time;
    t_rfc  : time;
  end record;
  constant SPEED_FAST : timing_t := (15 ns, 15 ns, 40 ns, 2, 7.8 us, 60 ns);
  constant SPEED_SLOW : timing_t := (20 ns, 20 ns, 45 ns, 3, 7.8 us, 70 ns);

  -- Whole clock cycles covering a delay.
  function cycles(t, period : time) return natural;

  type bank_state_t is record
    open_row : boolean;
    row      : row_t;
    ras_left : natural;
  end record;
  type bank_states_t is array (bank_t) of bank_state_t;

  type request_t is record
    valid : std_logic;
    write : std_logic;
    addr  : unsigned(ROW_W + COL_W + 1 downto 0);
    data  : word_t;
  end record;
  constant REQUEST_NONE : request_t := ('0', '0', (others => '0'), (others => '0'));

  function bank_of(a : unsigned) return bank_t;
  function row_of(a : unsigned) return row_t;
  function col_of(a : unsigned) return col_t;

  type stats_t is record
    hits, misses, conflicts, refreshes : natural;
  end record;
end package;

package body mem_pkg is
  function cycles(t, period : time) return natural is
  begin
    return (t + period - 1 fs) / period;
  end function;

  function bank_of(a : unsigned) return bank_t is
  begin
    return to_integer(a(COL_W + 1 downto COL_W));
  end function;

  function row_of(a : unsigned) return row_t is
  begin
    return a(a'high downto COL_W + 2);
  end function;

  function col_of(a : unsigned) return col_t is
  begin
    return a(COL_W - 1 downto 0);
  end function;
end package body;
