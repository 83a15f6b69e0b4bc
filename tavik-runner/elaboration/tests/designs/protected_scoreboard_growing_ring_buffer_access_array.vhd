-- A scoreboard in a protected type: a FIFO of expected words kept in a dynamic array (an access to an
-- unconstrained array) that doubles when full, copying its contents in order around the wrap point; the
-- monitor pops and compares the DUT's outputs and the bench prints the totals.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  type word_array is array (natural range <>) of std_logic_vector(15 downto 0);
  type word_array_ptr is access word_array;

  type scoreboard_t is protected
    procedure push(w : std_logic_vector(15 downto 0));
    impure function pop return std_logic_vector;
    impure function size return natural;
    impure function capacity return natural;
    procedure check(actual : std_logic_vector(15 downto 0));
    impure function matches return natural;
    impure function mismatches return natural;
  end protected;

  type scoreboard_t is protected body
    variable items : word_array_ptr := new word_array(0 to 1);
    variable head, count : natural := 0;
    variable good, bad : natural := 0;

    procedure grow is
      variable bigger : word_array_ptr := new word_array(0 to 2 * items'length - 1);
    begin
      for i in 0 to count - 1 loop
        bigger(i) := items((head + i) mod items'length);
      end loop;
      deallocate(items);
      items := bigger;
      head := 0;
    end procedure;

    procedure push(w : std_logic_vector(15 downto 0)) is
    begin
      if count = items'length then
        grow;
      end if;
      items((head + count) mod items'length) := w;
      count := count + 1;
    end procedure;

    impure function pop return std_logic_vector is
      variable w : std_logic_vector(15 downto 0);
    begin
      assert count > 0 report "pop from an empty scoreboard" severity failure;
      w := items(head);
      head := (head + 1) mod items'length;
      count := count - 1;
      return w;
    end function;

    impure function size return natural is
    begin
      return count;
    end function;

    impure function capacity return natural is
    begin
      return items'length;
    end function;

    procedure check(actual : std_logic_vector(15 downto 0)) is
      variable expected : std_logic_vector(15 downto 0);
    begin
      expected := pop;
      if actual = expected then
        good := good + 1;
      else
        bad := bad + 1;
        report "mismatch: got " & to_hstring(actual) & " expected " & to_hstring(expected) severity error;
      end if;
    end procedure;

    impure function matches return natural is
    begin
      return good;
    end function;

    impure function mismatches return natural is
    begin
      return bad;
    end function;
  end protected body;

  shared variable sb : scoreboard_t;
  shared variable scratch : scoreboard_t;

  signal clk : std_logic := '0';
  signal din, dout : std_logic_vector(15 downto 0) := (others => '0');
  signal din_valid, dout_valid : std_logic := '0';
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  -- DUT: a two-stage pipeline that byte-swaps, with a fault when the low byte is 0x33
  dut : process (clk)
    variable stage : std_logic_vector(15 downto 0);
    variable stage_valid : std_logic := '0';
  begin
    if rising_edge(clk) then
      dout <= stage;
      dout_valid <= stage_valid;
      stage := din(7 downto 0) & din(15 downto 8);
      if din(7 downto 0) = x"33" then
        stage(0) := not stage(0);
      end if;
      stage_valid := din_valid;
    end if;
  end process;

  driver : process
    variable w : unsigned(15 downto 0) := x"1100";
    variable line_text : line;
  begin
    -- growth while the contents wrap around the end of the array
    for i in 1 to 3 loop
      scratch.push(std_logic_vector(to_unsigned(i, 16)));
    end loop;
    report "scratch popped " & to_hstring(scratch.pop);
    report "scratch popped " & to_hstring(scratch.pop);
    for i in 4 to 9 loop
      scratch.push(std_logic_vector(to_unsigned(i, 16)));
    end loop;
    report "scratch size " & integer'image(scratch.size) & " capacity " & integer'image(scratch.capacity);
    while scratch.size > 0 loop
      write(line_text, to_hstring(scratch.pop) & " ");
    end loop;
    report "scratch contents " & line_text.all;
    deallocate(line_text);
    -- a burst fills the queue before the monitor drains it
    for i in 1 to 11 loop
      wait until falling_edge(clk);
      din <= std_logic_vector(w);
      din_valid <= '1';
      sb.push(std_logic_vector(w(7 downto 0) & w(15 downto 8)));
      report "pushed " & to_hstring(w) & " size " & integer'image(sb.size) & " capacity " & integer'image(sb.capacity);
      w := w + x"0111";
    end loop;
    wait until falling_edge(clk);
    din_valid <= '0';
    wait for 50 ns;
    report "matches " & integer'image(sb.matches) & " mismatches " & integer'image(sb.mismatches)
      & " left " & integer'image(sb.size);
    running <= false;
    wait;
  end process;

  monitor : process (clk)
  begin
    if rising_edge(clk) and dout_valid = '1' then
      sb.check(dout);
    end if;
  end process;
end architecture sim;
