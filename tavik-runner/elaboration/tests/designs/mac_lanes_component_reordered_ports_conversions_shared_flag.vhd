-- A lane array of multiply-accumulate cells behind a component whose generics and ports are declared in
-- another order and under a default binding, lanes fed from one wide vector by slices, results taken back
-- through type conversions and a conversion function in a block's port, a status record split by element and a shared
-- resolved error flag driven by every lane and by the bench.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package mac_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type stat_t is record count : natural; sat : std_logic; last : signed; end record;
  function to_nat(v : std_logic_vector) return natural;
  function sat_add(a, b : signed) return signed;
end;
package body mac_pkg is
  function to_nat(v : std_logic_vector) return natural is begin return to_integer(unsigned(v)); end;
  function sat_add(a, b : signed) return signed is
    variable s : signed(a'length downto 0) := resize(a, a'length + 1) + resize(b, a'length + 1);
    variable maxv, minv : signed(a'length - 1 downto 0);
  begin
    maxv := (others => '1'); maxv(maxv'left) := '0';
    minv := (others => '0'); minv(minv'left) := '1';
    if s > resize(maxv, s'length) then return maxv; elsif s < resize(minv, s'length) then return minv; end if;
    return s(a'length - 1 downto 0);
  end;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.mac_pkg.all;
entity mac is
  generic (DW : positive := 8; AW : positive := DW * 2; ID : natural := 0; LIMIT : natural := 2 ** (AW - 1) - 1);
  port (
    clk, clr : in std_logic;
    a, b     : in signed(DW - 1 downto 0);
    acc      : buffer signed(AW - 1 downto 0) := (others => '0');
    stat     : out stat_t;
    err      : out std_logic := 'Z');
end;
architecture rtl of mac is
begin
  process (clk)
    variable n : natural := 0;
    variable nxt : signed(AW - 1 downto 0);
  begin
    if rising_edge(clk) then
      if clr = '1' then
        acc <= (others => '0'); n := 0; stat.sat <= '0'; err <= 'Z';
      else
        nxt := sat_add(acc, resize(a * b, AW));
        if nxt = to_signed(LIMIT, AW) or nxt = to_signed(-LIMIT - 1, AW) then
          stat.sat <= '1'; err <= '1';
        end if;
        acc <= nxt; n := n + 1;
      end if;
      stat.count <= n; stat.last <= acc;
    end if;
  end process;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.mac_pkg.all;
entity tb is end;
architecture sim of tb is
  component mac is
    generic (ID : natural := 99; DW : positive := 4; AW : positive := 8; LIMIT : natural := 127);
    port (err : out std_logic; stat : out stat_t; acc : buffer signed(AW - 1 downto 0); a, b : in signed(DW - 1 downto 0); clr, clk : in std_logic);
  end component;
  constant LANES : positive := 3;
  constant DW : positive := 4;
  signal clk : std_logic := '0';
  signal clr : std_logic := '1';
  signal opa, opb : std_logic_vector(LANES * DW - 1 downto 0) := (others => '0');
  signal accs : slv_array(0 to LANES - 1)(2 * DW - 1 downto 0);
  signal counts : integer_vector(0 to LANES - 1);
  signal sats : std_logic_vector(0 to LANES - 1);
  type signed_array is array (natural range <>) of signed;
  signal lasts : signed_array(0 to LANES - 1)(2 * DW - 1 downto 0);
  signal err : std_logic;
  signal acc_nat : natural;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  err <= 'L';
  lanes_g : for i in 0 to LANES - 1 generate
    m : mac
      generic map (ID => i, DW => DW, AW => 2 * DW, LIMIT => open)
      port map (
        clk => clk, clr => clr,
        a => signed(opa(i * DW + DW - 1 downto i * DW)),
        b => signed(opb(i * DW + DW - 1 downto i * DW)),
        std_logic_vector(acc) => accs(i),
        stat.count => counts(i), stat.sat => sats(i), stat.last => lasts(i),
        err => err);
  end generate;
  probe : block
    port (v : in std_logic_vector; n : out natural);
    port map (v => accs(0), n => acc_nat);
  begin
    n <= to_nat(v);
  end block;
  stim : process
    procedure show(tag : string) is
    begin
      for i in 0 to LANES - 1 loop
        report tag & " lane " & integer'image(i) & ": acc=" & integer'image(to_integer(signed(accs(i))))
          & " count=" & integer'image(counts(i)) & " sat=" & std_logic'image(sats(i))
          & " last=" & integer'image(to_integer(lasts(i)));
      end loop;
      report tag & " err=" & std_logic'image(err) & " acc_nat=" & integer'image(acc_nat);
    end;
    procedure step(a0, b0, a1, b1, a2, b2 : integer) is begin
      opa <= std_logic_vector(to_signed(a2, DW)) & std_logic_vector(to_signed(a1, DW)) & std_logic_vector(to_signed(a0, DW));
      opb <= std_logic_vector(to_signed(b2, DW)) & std_logic_vector(to_signed(b1, DW)) & std_logic_vector(to_signed(b0, DW));
      wait until rising_edge(clk); wait for 1 ns;
    end;
  begin
    wait until rising_edge(clk); wait for 1 ns;
    show("reset");
    clr <= '0';
    step(3, 2, -4, 3, 7, 7);
    step(1, 1, -8, 7, 7, 7);
    step(2, 5, -8, 7, 7, 7);
    show("three steps");
    step(0, 0, -8, 7, 7, 7);
    show("four steps");
    assert err = '1' report "saturation must raise the shared error flag" severity error;
    clr <= '1'; wait until rising_edge(clk); wait for 1 ns;
    show("cleared");
    assert err = 'L' report "the flag falls back to the pull-down" severity error;
    done <= true; wait;
  end process;
end;
