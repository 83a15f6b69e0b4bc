-- A synchronous FIFO DUT (depth 4, full/empty flags, overflow and underflow sticky errors) driven with
-- random push and pop requests from math_real.uniform; a reference model kept in a protected queue
-- predicts every popped word and the flags; a coverage record counts full, empty and simultaneous
-- push-pop cycles, and the run ends with a summary and std.env.finish.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fifo is
  generic (depth : positive := 4; width : positive := 8);
  port (clk, rst, push, pop : in std_logic; din : in std_logic_vector(width - 1 downto 0);
        dout : out std_logic_vector(width - 1 downto 0); full, empty, overflow, underflow : out std_logic);
end entity;

architecture rtl of fifo is
  type mem_t is array (0 to depth - 1) of std_logic_vector(width - 1 downto 0);
  signal mem : mem_t;
  signal rd, wr : natural range 0 to depth - 1 := 0;
  signal count : natural range 0 to depth := 0;
begin
  full <= '1' when count = depth else '0';
  empty <= '1' when count = 0 else '0';
  dout <= mem(rd);
  process (clk)
    variable do_push, do_pop : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rd <= 0;
        wr <= 0;
        count <= 0;
        overflow <= '0';
        underflow <= '0';
      else
        do_push := push = '1' and (count < depth or pop = '1');
        do_pop := pop = '1' and count > 0;
        if push = '1' and not do_push then
          overflow <= '1';
        end if;
        if pop = '1' and not do_pop then
          underflow <= '1';
        end if;
        if do_push then
          mem(wr) <= din;
          wr <= (wr + 1) mod depth;
        end if;
        if do_pop then
          rd <= (rd + 1) mod depth;
        end if;
        count <= count + boolean'pos(do_push) - boolean'pos(do_pop);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture bench of tb is
  type model_t is protected
    procedure put(x : natural);
    impure function get return natural;
    impure function size return natural;
  end protected;
  type model_t is protected body
    type store_t is array (0 to 15) of natural;
    variable store : store_t;
    variable head, n : natural := 0;
    procedure put(x : natural) is
    begin
      store((head + n) mod 16) := x;
      n := n + 1;
    end procedure;
    impure function get return natural is
      variable x : natural := store(head);
    begin
      head := (head + 1) mod 16;
      n := n - 1;
      return x;
    end function;
    impure function size return natural is
    begin
      return n;
    end function;
  end protected body;
  shared variable model : model_t;

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal push, pop, full, empty, overflow, underflow : std_logic := '0';
  signal din, dout : std_logic_vector(7 downto 0) := (others => '0');
begin
  clk <= not clk after 5 ns;
  dut : entity work.fifo port map (clk, rst, push, pop, din, dout, full, empty, overflow, underflow);

  main : process
    variable s1, s2 : positive := 17;
    variable r : real;
    variable want_push, want_pop : boolean;
    variable expected : natural;
    variable next_value : natural := 0;
    type coverage_t is record
      full_cycles, empty_cycles, both, pops, pushes : natural;
    end record;
    variable cov : coverage_t := (others => 0);
    variable errors : natural := 0;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for cycle in 1 to 60 loop
      uniform(s1, s2, r);
      want_push := r < 0.55 and model.size < 4;
      uniform(s1, s2, r);
      want_pop := r < 0.45 and model.size > 0;
      push <= '1' when want_push else '0';
      pop <= '1' when want_pop else '0';
      din <= std_logic_vector(to_unsigned(next_value mod 256, 8));
      wait until rising_edge(clk);
      -- Check what the DUT showed before this edge.
      if want_pop then
        expected := model.get;
        cov.pops := cov.pops + 1;
        if to_integer(unsigned(dout)) /= expected then
          errors := errors + 1;
          report "cycle " & integer'image(cycle) & ": popped " & to_hstring(dout) & " expected " &
            integer'image(expected) severity error;
        end if;
      end if;
      if want_push then
        model.put(next_value mod 256);
        next_value := next_value + 37;
        cov.pushes := cov.pushes + 1;
      end if;
      if want_push and want_pop then
        cov.both := cov.both + 1;
      end if;
      wait for 1 ns;
      if (full = '1') /= (model.size = 4) or (empty = '1') /= (model.size = 0) then
        errors := errors + 1;
        report "cycle " & integer'image(cycle) & ": flags full " & std_logic'image(full) & " empty " &
          std_logic'image(empty) & " model size " & integer'image(model.size) severity error;
      end if;
      cov.full_cycles := cov.full_cycles + boolean'pos(full = '1');
      cov.empty_cycles := cov.empty_cycles + boolean'pos(empty = '1');
    end loop;
    -- Provoke an underflow and an overflow.
    push <= '0';
    pop <= '1';
    for i in 0 to 4 loop
      wait until rising_edge(clk);
    end loop;
    pop <= '0';
    push <= '1';
    for i in 0 to 4 loop
      wait until rising_edge(clk);
    end loop;
    push <= '0';
    wait until rising_edge(clk);
    report "pushes " & integer'image(cov.pushes) & " pops " & integer'image(cov.pops) & " both " &
      integer'image(cov.both) & " full " & integer'image(cov.full_cycles) & " empty " &
      integer'image(cov.empty_cycles) & " errors " & integer'image(errors);
    report "sticky overflow " & std_logic'image(overflow) & " underflow " & std_logic'image(underflow) &
      " full " & std_logic'image(full);
    std.env.finish(errors);
  end process;
end architecture;
