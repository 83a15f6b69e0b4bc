-- A four-lane accumulator bank: lanes configured per generate index, a component package, registered
-- outputs, a self-checking test bench that compares each lane against a reference model.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bank_pkg is
  constant LANES : positive := 4;
  constant W : positive := 8;
  subtype word is unsigned(W - 1 downto 0);
  type word_array is array (natural range <>) of word;
  type op_kind is (op_add, op_sub, op_xor, op_max);
  type op_array is array (natural range <>) of op_kind;
  constant LANE_OPS : op_array(0 to LANES - 1) := (op_add, op_sub, op_xor, op_max);

  component acc is
    generic (INIT : natural := 0; LANE : natural := 0);
    port (
      clk, rst : in std_logic;
      en : in std_logic := '1';
      din : in word;
      q : out word);
  end component;

  function ref_step(op : op_kind; a, b : word) return word;
end package;

package body bank_pkg is
  function ref_step(op : op_kind; a, b : word) return word is
  begin
    case op is
      when op_add => return a + b;
      when op_sub => return a - b;
      when op_xor => return a xor b;
      when op_max =>
        if b > a then return b; else return a; end if;
    end case;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bank_pkg.all;
entity acc is
  generic (INIT : natural := 0; LANE : natural := 0);
  port (
    clk, rst : in std_logic;
    en : in std_logic := '1';
    din : in word;
    q : out word);
end entity;

architecture add_a of acc is
  signal r : word := to_unsigned(INIT, W);
begin
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then r <= to_unsigned(INIT, W);
      elsif en = '1' then r <= ref_step(op_add, r, din);
      end if;
    end if;
  end process;
  q <= r;
end architecture;

architecture sub_a of acc is
  signal r : word := to_unsigned(INIT, W);
begin
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then r <= to_unsigned(INIT, W);
      elsif en = '1' then r <= r - din;
      end if;
    end if;
  end process;
  q <= r;
end architecture;

architecture xor_a of acc is
begin
  process (clk)
    variable r : word := to_unsigned(INIT, W);
  begin
    if rising_edge(clk) then
      if rst = '1' then r := to_unsigned(INIT, W);
      elsif en = '1' then r := r xor din;
      end if;
      q <= r;
    end if;
  end process;
end architecture;

architecture max_a of acc is
  signal r : word := to_unsigned(INIT, W);
begin
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then r <= to_unsigned(INIT, W);
      elsif en = '1' and din > r then r <= din;
      end if;
    end if;
  end process;
  q <= r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bank_pkg.all;
entity bank is
  port (clk, rst : in std_logic; din : in word; q : out word_array(0 to LANES - 1));
end entity;
architecture gen of bank is
begin
  lane : for i in 0 to LANES - 1 generate
    u : acc generic map (INIT => 10 * i, LANE => i) port map (clk => clk, rst => rst, din => din, q => q(i));
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bank_pkg.all;
entity top is
end entity;
architecture bench of top is
  component bank is
    port (clk, rst : in std_logic; din : in word; q : out word_array(0 to LANES - 1));
  end component;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal din : word := (others => '0');
  signal q : word_array(0 to LANES - 1);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : bank port map (clk, rst, din, q);
  stim : process
    variable model : word_array(0 to LANES - 1);
    variable errors : natural := 0;
    variable seed : natural := 17;
  begin
    for i in 0 to LANES - 1 loop
      model(i) := to_unsigned(10 * i, W);
    end loop;
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    rst <= '0';
    for step in 1 to 12 loop
      seed := (seed * 73 + 41) mod 251;
      din <= to_unsigned(seed, W);
      wait until rising_edge(clk);
      for i in 0 to LANES - 1 loop
        model(i) := ref_step(LANE_OPS(i), model(i), to_unsigned(seed, W));
      end loop;
      wait for 1 ns;
      for i in 0 to LANES - 1 loop
        if q(i) /= model(i) then
          errors := errors + 1;
          report "lane " & integer'image(i) & " step " & integer'image(step) & ": got "
            & to_hstring(q(i)) & " expected " & to_hstring(model(i)) severity error;
        end if;
      end loop;
    end loop;
    report "lanes: " & to_hstring(q(0)) & " " & to_hstring(q(1)) & " " & to_hstring(q(2)) & " " & to_hstring(q(3));
    report "errors=" & integer'image(errors);
    done <= true;
    wait;
  end process;
end architecture;

configuration tb of top is
  for bench
    for dut : bank use entity work.bank(gen);
      for gen
        for lane(0)
          for u : acc use entity work.acc(add_a); end for;
        end for;
        for lane(1)
          for u : acc use entity work.acc(sub_a); end for;
        end for;
        for lane(2)
          for u : acc use entity work.acc(xor_a); end for;
        end for;
        for lane(3)
          for u : acc use entity work.acc(max_a); end for;
        end for;
      end for;
    end for;
  end for;
end configuration;
