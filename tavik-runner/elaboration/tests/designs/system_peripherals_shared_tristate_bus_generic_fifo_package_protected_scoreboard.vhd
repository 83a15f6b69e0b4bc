-- Peripherals on a shared tri-state data bus: a generic FIFO package instantiated per width, record
-- types with unconstrained elements constrained where signals are declared, a protected scoreboard,
-- device instances that drive the shared bus with 'Z' when not selected, names of instances in reports,
-- matching case statements and conditions, and a final status through std.env.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fifo_generic is
  generic (WIDTH : positive; DEPTH : positive);
  subtype item_t is std_logic_vector(WIDTH - 1 downto 0);
  type items_t is array (0 to DEPTH - 1) of item_t;
  type fifo_t is record
    items : items_t;
    head, count : natural range 0 to DEPTH;
  end record;
  constant EMPTY : fifo_t := (items => (others => (others => '0')), head => 0, count => 0);
  procedure push(f : inout fifo_t; x : item_t; ok : out boolean);
  procedure pop(f : inout fifo_t; x : out item_t; ok : out boolean);
  function is_full(f : fifo_t) return boolean;
end package;

package body fifo_generic is
  procedure push(f : inout fifo_t; x : item_t; ok : out boolean) is
  begin
    ok := f.count < DEPTH;
    if f.count < DEPTH then
      f.items((f.head + f.count) mod DEPTH) := x;
      f.count := f.count + 1;
    end if;
  end procedure;

  procedure pop(f : inout fifo_t; x : out item_t; ok : out boolean) is
  begin
    ok := f.count > 0;
    x := (others => '0');
    if f.count > 0 then
      x := f.items(f.head);
      f.head := (f.head + 1) mod DEPTH;
      f.count := f.count - 1;
    end if;
  end procedure;

  function is_full(f : fifo_t) return boolean is
  begin
    return f.count = DEPTH;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;

package bus_types is
  type bus_ctl_t is record
    addr  : std_logic_vector;
    write : std_logic;
    sel   : std_logic_vector;
  end record;
  subtype word_t is std_logic_vector(15 downto 0);

  type scoreboard_t is protected
    procedure expect(tag : string; value : word_t);
    procedure seen(tag : string; value : word_t);
    impure function errors return natural;
    impure function matched return natural;
    impure function pending return natural;
  end protected;
end package;

package body bus_types is
  type scoreboard_t is protected body
    type entry_t;
    type entry_ptr is access entry_t;
    type string_ptr is access string;
    type entry_t is record
      tag   : string_ptr;
      value : word_t;
      next_entry : entry_ptr;
    end record;
    variable first, last : entry_ptr := null;
    variable error_count, match_count, queued : natural := 0;

    procedure expect(tag : string; value : word_t) is
      variable e : entry_ptr := new entry_t'(tag => new string'(tag), value => value, next_entry => null);
    begin
      if last = null then
        first := e;
      else
        last.next_entry := e;
      end if;
      last := e;
      queued := queued + 1;
    end procedure;

    procedure seen(tag : string; value : word_t) is
      variable e : entry_ptr := first;
    begin
      if e = null then
        report "scoreboard: unexpected " & tag & " " & to_hstring(value) severity error;
        error_count := error_count + 1;
        return;
      end if;
      if e.tag.all /= tag or e.value /= value then
        report "scoreboard: " & tag & " " & to_hstring(value) & ", expected " & e.tag.all & " "
               & to_hstring(e.value) severity error;
        error_count := error_count + 1;
      else
        match_count := match_count + 1;
      end if;
      first := e.next_entry;
      if first = null then
        last := null;
      end if;
      deallocate(e.tag);
      deallocate(e);
      queued := queued - 1;
    end procedure;

    impure function errors return natural is
    begin
      return error_count;
    end function;
    impure function matched return natural is
    begin
      return match_count;
    end function;
    impure function pending return natural is
    begin
      return queued;
    end function;
  end protected body;
end package body;

-- A device on the shared bus: registers at OFFSET (0 data, 1 status, 2 control), a FIFO between the
-- data register and its own side. It drives the data bus only while selected for a read.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_types.all;

entity device is
  generic (INDEX : natural; WIDTH : positive; DEPTH : positive; NAME : string);
  port (
    clk, rst : in std_logic;
    ctl      : in bus_ctl_t;
    data     : inout word_t;
    irq      : out std_logic);
end entity;

architecture rtl of device is
  package fifo is new work.fifo_generic generic map (WIDTH => WIDTH, DEPTH => DEPTH);
  use fifo.all;
  signal queue : fifo_t := EMPTY;
  signal control : std_logic_vector(1 downto 0) := "00";
  signal read_word : word_t := (others => '0');
  signal driving : boolean := false;
  signal overflowed : std_logic := '0';
  alias selected : std_logic is ctl.sel(INDEX);
begin
  process (clk)
    variable q : fifo_t;
    variable item : item_t;
    variable ok : boolean;
  begin
    if rising_edge(clk) then
      q := queue;
      driving <= false;
      if rst = '1' then
        q := EMPTY;
        control <= "00";
        overflowed <= '0';
      elsif selected = '1' then
        case? ctl.write & ctl.addr(1 downto 0) is
          when "100" =>
            -- the data register keeps the low WIDTH bits; a control bit 1 inverts them first
            item := data(WIDTH - 1 downto 0);
            if control(1) = '1' then
              item := not item;
            end if;
            push(q, item, ok);
            if not ok then
              overflowed <= '1';
              report NAME & " overflow in " & device'instance_name severity warning;
            end if;
          when "000" =>
            pop(q, item, ok);
            read_word <= std_logic_vector(resize(unsigned(item), 16));
            driving <= true;
          when "001" =>
            read_word <= (others => '0');
            read_word(7 downto 0) <= std_logic_vector(to_unsigned(q.count, 8));
            read_word(15) <= overflowed;
            read_word(14) <= '1' when is_full(q) else '0';
            driving <= true;
          when "110" => control <= data(1 downto 0);
          when "010" =>
            read_word <= (1 downto 0 => control, others => '0');
            driving <= true;
          when "-11" => null;
          when others => null;
        end case?;
      end if;
      queue <= q;
    end if;
  end process;

  data <= read_word when driving else (others => 'Z');
  irq <= '1' when control(0) = '1' and queue.count /= 0 else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_types.all;

entity tb is
  generic (DEVICES : positive := 3);
end entity;

architecture bench of tb is
  type width_array_t is array (natural range <>) of positive;
  constant WIDTHS : width_array_t(0 to 3) := (8, 12, 16, 5);
  constant DEPTHS : width_array_t(0 to 3) := (4, 2, 3, 6);

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal ctl : bus_ctl_t(addr(3 downto 0), sel(0 to DEVICES - 1));
  signal data : word_t;
  signal irqs : std_logic_vector(0 to DEVICES - 1);
  signal stop : boolean := false;
  shared variable board : scoreboard_t;
begin
  clk <= not clk after 5 ns when not stop;

  devices_g : for i in 0 to DEVICES - 1 generate
    dev : entity work.device
      generic map (INDEX => i, WIDTH => WIDTHS(i), DEPTH => DEPTHS(i), NAME => "dev" & integer'image(i))
      port map (clk => clk, rst => rst, ctl => ctl, data => data, irq => irqs(i));
  end generate;

  host : process
    variable got : word_t;
    variable seed : natural := 7;

    procedure cycle(dev : natural; write : std_logic; reg : natural; value : word_t := (others => 'Z')) is
    begin
      ctl.sel <= (others => '0');
      ctl.sel(dev) <= '1';
      ctl.write <= write;
      ctl.addr <= std_logic_vector(to_unsigned(reg, 4));
      if write = '1' then
        data <= value;
      else
        data <= (others => 'Z');
      end if;
      wait until rising_edge(clk);
      ctl.sel <= (others => '0');
      data <= (others => 'Z');
      wait until rising_edge(clk);
      got := data;
    end procedure;

    impure function next_value return word_t is
    begin
      seed := (seed * 75 + 74) mod 65537;
      return std_logic_vector(to_unsigned(seed mod 65536, 16));
    end function;

    function keep(value : word_t; width : positive; invert : boolean) return word_t is
      variable low : std_logic_vector(width - 1 downto 0) := value(width - 1 downto 0);
    begin
      if invert then
        low := not low;
      end if;
      return std_logic_vector(resize(unsigned(low), 16));
    end function;

    variable value : word_t;
    variable status : word_t;
  begin
    ctl.sel <= (others => '0');
    ctl.write <= '0';
    ctl.addr <= (others => '0');
    data <= (others => 'Z');
    wait until rising_edge(clk);
    rst <= '0';
    wait until rising_edge(clk);
    -- device 1 inverts what it stores; every device has its interrupt on
    cycle(1, '1', 2, x"0003");
    cycle(0, '1', 2, x"0001");
    if DEVICES > 2 then
      cycle(2, '1', 2, x"0001");
    end if;
    for round in 0 to 2 loop
      for d in 0 to DEVICES - 1 loop
        for k in 1 to DEPTHS(d) + (round mod 2) loop
          value := next_value;
          cycle(d, '1', 0, value);
          if k <= DEPTHS(d) then
            board.expect("dev" & integer'image(d), keep(value, WIDTHS(d), d = 1));
          end if;
        end loop;
      end loop;
      assert irqs = (irqs'range => '1') report "interrupts " & to_string(irqs) severity error;
      for d in 0 to DEVICES - 1 loop
        cycle(d, '0', 1);
        status := got;
        if ?? status(14) then
          report "dev" & integer'image(d) & " full with " & integer'image(to_integer(unsigned(status(7 downto 0))))
                 & " items, overflowed " & std_logic'image(status(15));
        end if;
        for k in 1 to to_integer(unsigned(status(7 downto 0))) loop
          cycle(d, '0', 0);
          board.seen("dev" & integer'image(d), got);
        end loop;
        cycle(d, '0', 2);
        assert (?? (got(1 downto 0) ?= "11")) or d /= 1 report "control of dev1 " & to_string(got(1 downto 0)) severity error;
      end loop;
      assert irqs = (irqs'range => '0') report "interrupts left " & to_string(irqs) severity error;
    end loop;
    -- an unselected bus floats
    cycle(0, '0', 3);
    assert got = (got'range => 'Z') report "bus driven on an empty register: " & to_string(got) severity error;
    report "matched " & integer'image(board.matched) & ", pending " & integer'image(board.pending)
           & ", errors " & integer'image(board.errors) & ", last word " & to_hstring(data) & " at " & to_string(now);
    stop <= true;
    if board.errors /= 0 then
      std.env.finish(1);
    end if;
    wait;
  end process;
end architecture;
