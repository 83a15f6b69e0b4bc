library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sb_pkg is
  type item_t is record
    id   : natural;
    data : std_logic_vector(15 downto 0);
  end record;

  type scoreboard_t is protected
    procedure push(item : item_t);
    impure function pop return item_t;
    impure function is_empty return boolean;
    impure function size return natural;
    procedure check(actual : item_t);
    impure function errors return natural;
    impure function matches return natural;
    procedure set_name(n : string);
    impure function get_name return string;
  end protected;
end package;

package body sb_pkg is
  type scoreboard_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      item : item_t;
      nxt  : node_ptr;
    end record;
    type str_ptr is access string;
    variable head, tail : node_ptr := null;
    variable count : natural := 0;
    variable n_err, n_ok : natural := 0;
    variable name : str_ptr := new string'("sb");

    procedure push(item : item_t) is
      variable n : node_ptr;
    begin
      n := new node_t'(item => item, nxt => null);
      if tail = null then
        head := n;
      else
        tail.nxt := n;
      end if;
      tail := n;
      count := count + 1;
    end procedure;

    impure function pop return item_t is
      variable n : node_ptr := head;
      variable it : item_t;
    begin
      assert head /= null report "pop from empty scoreboard" severity failure;
      it := n.item;
      head := n.nxt;
      if head = null then
        tail := null;
      end if;
      deallocate(n);
      count := count - 1;
      return it;
    end function;

    impure function is_empty return boolean is
    begin
      return head = null;
    end function;

    impure function size return natural is
    begin
      return count;
    end function;

    procedure check(actual : item_t) is
      variable exp : item_t;
    begin
      if is_empty then
        report name.all & ": unexpected item " & integer'image(actual.id) severity error;
        n_err := n_err + 1;
        return;
      end if;
      exp := pop;
      if exp /= actual then
        report name.all & ": mismatch id " & integer'image(actual.id) & " expected " & to_hstring(exp.data)
          & " got " & to_hstring(actual.data) severity error;
        n_err := n_err + 1;
      else
        n_ok := n_ok + 1;
      end if;
    end procedure;

    impure function errors return natural is
    begin
      return n_err;
    end function;
    impure function matches return natural is
    begin
      return n_ok;
    end function;
    procedure set_name(n : string) is
    begin
      deallocate(name);
      name := new string'(n);
    end procedure;
    impure function get_name return string is
    begin
      return name.all;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity dut is
  port (clk : in std_logic; din : in std_logic_vector(15 downto 0); vin : in std_logic;
        dout : out std_logic_vector(15 downto 0); vout : out std_logic);
end entity;

architecture rtl of dut is
  signal s1 : std_logic_vector(15 downto 0);
  signal v1 : std_logic := '0';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      s1 <= std_logic_vector(unsigned(din) + 1);
      v1 <= vin;
      dout <= s1(7 downto 0) & s1(15 downto 8);
      vout <= v1;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sb_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable sb : scoreboard_t;
  signal clk : std_logic := '0';
  signal din, dout : std_logic_vector(15 downto 0) := (others => '0');
  signal vin, vout : std_logic := '0';
  signal stop_clk : boolean := false;
  function model(d : std_logic_vector(15 downto 0)) return std_logic_vector is
    variable s : std_logic_vector(15 downto 0);
  begin
    s := std_logic_vector(unsigned(d) + 1);
    return s(7 downto 0) & s(15 downto 8);
  end function;
begin
  clk <= not clk after 5 ns when not stop_clk;
  u : entity work.dut port map (clk, din, vin, dout, vout);

  stim : process
    variable ids : natural := 0;
  begin
    sb.set_name("dut_sb");
    wait until falling_edge(clk);
    for k in 0 to 9 loop
      din <= std_logic_vector(to_unsigned(k * 4099 mod 65536, 16));
      vin <= '1';
      if k = 7 then
        sb.push((id => k, data => x"DEAD"));
      else
        sb.push((id => k, data => model(std_logic_vector(to_unsigned(k * 4099 mod 65536, 16)))));
      end if;
      wait until falling_edge(clk);
    end loop;
    vin <= '0';
    wait;
  end process;

  mon : process
    variable n : natural := 0;
  begin
    wait until rising_edge(clk);
    if vout = '1' then
      sb.check((id => n, data => dout));
      n := n + 1;
    end if;
    if n = 10 then
      report sb.get_name & " done: ok=" & integer'image(sb.matches) & " err=" & integer'image(sb.errors)
        & " left=" & integer'image(sb.size);
      stop_clk <= true;
      wait;
    end if;
  end process;
end architecture;
