library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- a register of any type with a generic type and a generic compare function
entity gen_reg is
  generic (type T; INIT : T; function same(a, b : T) return boolean is <>);
  port (clk : in std_logic; d : in T; q : out T; changed : out boolean);
end entity;

architecture rtl of gen_reg is
  signal r : T := INIT;
begin
  q <= r;
  process (clk)
  begin
    if rising_edge(clk) then
      changed <= not same(r, d);
      r <= d;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bench_types is
  type pixel_t is record
    r, g, b : unsigned(7 downto 0);
  end record;
  type frame_t is record
    tag : std_logic_vector;
    pix : pixel_t;
  end record;
  function same(a, b : pixel_t) return boolean;
  function to_string(p : pixel_t) return string;
end package;

package body bench_types is
  function same(a, b : pixel_t) return boolean is
  begin
    return a = b;
  end function;
  function to_string(p : pixel_t) return string is
  begin
    return "#" & to_hstring(p.r) & to_hstring(p.g) & to_hstring(p.b);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- setup/hold timing checker as in a vendor model
entity dff_checked is
  generic (TSETUP : time := 2 ns; THOLD : time := 1 ns; TCQ : time := 500 ps);
  port (clk, d : in std_logic; q : out std_logic);
end entity;

architecture model of dff_checked is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      assert d'stable(TSETUP)
        report dff_checked'instance_name & " setup violation, d changed " & time'image(d'last_event) & " ago"
        severity warning;
      q <= d after TCQ;
    end if;
  end process;

  hold : process (d)
  begin
    if now > 0 ns and clk = '1' and clk'last_event < THOLD then
      report "hold violation " & time'image(clk'last_event) & ", d was " & std_logic'image(d'last_value)
        severity warning;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bench_types.all;

entity tb is
end entity;

architecture test of tb is
  signal clk : std_logic := '0';
  signal stop : boolean := false;
  signal pd, pq : pixel_t := (others => x"00");
  signal pchanged : boolean;
  signal nd, nq : integer := 0;
  signal nchanged : boolean;
  signal d, q : std_logic := '0';
  signal frame : frame_t(tag(3 downto 0));
  signal sel : std_logic_vector(3 downto 0) := "0000";
  signal decoded : natural;
  signal trx : bit;
  signal forced : std_logic_vector(3 downto 0) := "0000";
begin
  clk <= not clk after 5 ns when not stop;

  preg : entity work.gen_reg generic map (T => pixel_t, INIT => (x"10", x"20", x"30"))
    port map (clk, pd, pq, pchanged);
  nreg : entity work.gen_reg generic map (T => integer, INIT => -1, same => "=")
    port map (clk, nd, nq, nchanged);
  ff : entity work.dff_checked port map (clk, d, q);

  decode : process (all)
  begin
    case? sel is
      when "1---" => decoded <= 3;
      when "01--" => decoded <= 2;
      when "001-" => decoded <= 1;
      when others => decoded <= 0;
    end case?;
  end process;

  counter : process (nd'transaction)
  begin
    trx <= not trx;
  end process;

  stim : process
    variable tcount : natural := 0;
  begin
    report "initial pq " & to_string(pq) & " nq " & integer'image(nq);
    wait until falling_edge(clk);
    pd <= (x"AB", x"CD", x"EF");
    nd <= 5;
    frame <= (tag => "1010", pix => (x"01", x"02", x"03"));
    wait until falling_edge(clk);
    report "pq " & to_string(pq) & " changed " & boolean'image(pchanged)
      & " nq " & integer'image(nq) & " changed " & boolean'image(nchanged);
    nd <= 5;   -- a transaction without an event
    wait until falling_edge(clk);
    report "nq " & integer'image(nq) & " changed " & boolean'image(nchanged) & " trx " & bit'image(trx);
    report "frame tag " & to_string(frame.tag) & " length " & integer'image(frame.tag'length)
      & " pix " & to_string(frame.pix);
    for i in 0 to 4 loop
      sel <= std_logic_vector(to_unsigned(2 ** i / 2, 4)) or "0000";
      wait for 1 ns;
      report "sel " & to_string(sel) & " -> " & integer'image(decoded)
        & " match " & std_logic'image(sel ?= "01--") & " " & boolean'image(?? (sel(0) ?/= '0'));
    end loop;
    -- timing: a setup violation then a hold violation
    wait until rising_edge(clk);
    wait for 4 ns;
    d <= '1';
    wait until rising_edge(clk);
    wait for 9 ns;
    d <= '0';          -- 1 ns before the edge
    wait until rising_edge(clk);
    wait for 500 ps;
    d <= '1';          -- 0.5 ns after the edge
    wait for 2 ns;
    report "q " & std_logic'image(q) & " d'delayed " & std_logic'image(d'delayed(3 ns));
    -- force and release
    forced <= "0101";
    wait for 1 ns;
    forced <= force "1111";
    wait for 1 ns;
    report "forced " & to_string(forced);
    forced <= "0011";
    wait for 1 ns;
    report "still forced " & to_string(forced);
    forced <= release;
    wait for 1 ns;
    report "released " & to_string(forced);
    report "real " & to_string(3.14159, "%.2f") & " time " & to_string(1234 ps, ns)
      & " " & to_string(now) & " bits " & to_string(bit_vector'("1100")) & " int " & to_string(-42);
    stop <= true;
    std.env.stop;
    report "not reached" severity failure;
    wait;
  end process;
end architecture;
