-- Instances of several kinds: expressions, aggregates, conversions and open as port actuals
-- of entity and component instances; an entity with an impure interface function defaulted
-- by <> and an integer_vector generic driving a for generate; if generates with elsif/else
-- alternative labels and a case generate; a package with two formal packages, package
-- instances in a package body and a protected body, an instance whose type is another
-- instance's record.
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
entity im2_dut is
  generic (W : positive := 8; INIT : std_logic_vector := x"00"; NAMES : string := "");
  port (clk : in std_logic; d : in std_logic_vector(W - 1 downto 0); u : in unsigned(3 downto 0) := x"0";
        k : in integer range 0 to 15 := 0; q : out std_logic_vector(W - 1 downto 0));
end;
architecture rtl of im2_dut is
begin
  q <= d when rising_edge(clk);
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
entity tb2_port_actuals is end;
architecture tb of tb2_port_actuals is
  signal clk : std_logic := '0';
  signal a, b : std_logic_vector(3 downto 0) := x"0";
  signal q1, q2, q3, q4 : std_logic_vector(7 downto 0);
  signal n : natural := 3;
  component im2_dut is
    generic (W : positive := 8; INIT : std_logic_vector := x"00"; NAMES : string := "");
    port (clk : in std_logic; d : in std_logic_vector(W - 1 downto 0); u : in unsigned(3 downto 0) := x"0";
          k : in integer range 0 to 15 := 0; q : out std_logic_vector(W - 1 downto 0));
  end component;
begin
  i1 : entity work.im2_dut port map (clk => clk, d => (others => '0'), q => q1);
  i2 : entity work.im2_dut generic map (INIT => x"0F", NAMES => "i2" & "/x")
    port map (clk, x"A5", "0011", 5, q2);
  i3 : entity work.im2_dut port map (clk => clk, d => a & b, u => unsigned(a), k => n + 1, q => q3);
  i4 : im2_dut generic map (W => 8) port map (q => q4, d => std_logic_vector(to_unsigned(n, 8)), clk => not clk);
  i5 : entity work.im2_dut generic map (W => 4) port map (clk => clk, d => (3 => '1', others => '0'), q => open);
  i6 : entity work.im2_dut generic map (W => 2 * 4, INIT => (7 downto 0 => '1')) port map (clk => clk, d => q1 or q2, q => open, u => open);
end;

library ieee; use ieee.std_logic_1164.all;
package im2_bus_pkg is
  type bus_t is record addr : std_logic_vector; data : std_logic_vector; we : std_logic; end record;
  constant K : integer := std.standard.integer'high / 2;
end;
library ieee; use ieee.std_logic_1164.all; use work.im2_bus_pkg.all;
entity im2_slave is
  generic (impure function next_value return integer is <>; TAPS : integer_vector := (1, 2, 3));
  port (b : inout bus_t);
end;
architecture rtl of im2_slave is
begin
  b.data <= (b.data'range => 'Z');
  b.addr <= (b.addr'range => 'Z');
  b.we <= 'Z';
  gt : for i in TAPS'range generate
    constant T : integer := TAPS(i);
  begin
    p : process begin
      report "tap " & integer'image(i) & "=" & integer'image(T) & " next " & integer'image(next_value);
      wait;
    end process;
  end generate gt;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all; use work.im2_bus_pkg.all;
entity tb2_generate_alternatives is generic (MODE : natural := 1); end;
architecture tb of tb2_generate_alternatives is
  signal b : bus_t(addr(15 downto 0), data(31 downto 0));
  function counter return integer is begin return 1; end;
  impure function next_value return integer is begin return counter + 1; end;
begin
  s : entity work.im2_slave generic map (next_value => next_value, TAPS => (4, 5)) port map (b => b);
  g : if m1 : MODE = 1 generate
    signal x : integer := 1;
  begin
    x <= 2;
  end m1;
  elsif m2 : MODE = 2 generate
    assert false;
  end m2;
  else m3 : generate
  end m3;
  end generate g;
  c : case MODE generate
    when c0 : 0 =>
      assert false report "zero";
    when c1 : others =>
      b.we <= '0';
  end generate c;
  process
    variable n : integer := 0;
    constant R : real := 1.0e-9 + 1.0E+3 + 2.5E-3;
    variable u : unsigned(3 downto 0) := ieee.numeric_std.unsigned'(x"1");
  begin
    while true loop
      n := n + 1;
      next when n < 3;
      exit when n > 5;
    end loop;
    std.textio.write(std.textio.output, "k=" & integer'image(work.im2_bus_pkg.K) & real'image(R) & LF);
    b.addr <= x"0010";
    b.data <= std_logic_vector(resize(u, 32));
    wait for 0 ns;
    assert false report "done" severity note;
    wait;
  end process;
end;

library ieee; use ieee.std_logic_1164.all;
package im2_box_pkg is
  generic (type t; INIT : t);
  type box_t is record value : t; valid : boolean; end record;
  constant EMPTY : box_t := (value => INIT, valid => false);
  function fill (x : t) return box_t;
end;
package body im2_box_pkg is
  function fill (x : t) return box_t is begin return (value => x, valid => true); end;
end;
package im2_pair_pkg is
  generic (package a is new work.im2_box_pkg generic map (<>); package b is new work.im2_box_pkg generic map (<>));
  type pair_t is record first : a.box_t; second : b.box_t; end record;
  function make (x : a.t; y : b.t) return pair_t;
end;
package body im2_pair_pkg is
  function make (x : a.t; y : b.t) return pair_t is
  begin
    return (first => a.fill(x), second => b.fill(y));
  end;
end;
library ieee; use ieee.std_logic_1164.all;
package im2_user_pkg is
  procedure run;
end;
package body im2_user_pkg is
  package int_box is new work.im2_box_pkg generic map (t => integer, INIT => 0);
  package slv_box is new work.im2_box_pkg generic map (t => std_logic_vector(3 downto 0), INIT => x"0");
  package nested_box is new work.im2_box_pkg generic map (t => int_box.box_t, INIT => int_box.EMPTY);
  package pairs is new work.im2_pair_pkg generic map (a => int_box, b => slv_box);
  type reg_pt is protected
    procedure put (x : integer);
    impure function get return integer;
  end protected;
  type reg_pt is protected body
    package local_box is new work.im2_box_pkg generic map (t => integer, INIT => -1);
    variable b : local_box.box_t := local_box.EMPTY;
    procedure put (x : integer) is begin b := local_box.fill(x); end;
    impure function get return integer is begin return b.value; end;
  end protected body;
  procedure run is
    use pairs.all; use int_box.all;
    variable p : pair_t := make(3, x"A");
    variable n : nested_box.box_t := nested_box.fill(int_box.fill(5));
    variable r : reg_pt;
  begin
    r.put(p.first.value + n.value.value);
    assert p.second.valid and p.second.value = x"A" and r.get = 8;
    assert n.value = int_box.fill(5) and nested_box.EMPTY.value = int_box.EMPTY;
  end;
end;
