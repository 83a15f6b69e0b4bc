library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sb_pkg is
  type scoreboard_t is protected
    procedure expect(v : std_logic_vector);
    procedure got(v : std_logic_vector; tag : string);
    impure function errors return natural;
    impure function pending return natural;
  end protected;
end;

package body sb_pkg is
  type scoreboard_t is protected body
    type slot_array is array (0 to 15) of std_logic_vector(7 downto 0);
    variable slots : slot_array;
    variable head, tail, n_err : natural := 0;
    procedure expect(v : std_logic_vector) is
    begin
      assert tail - head < 16 report "scoreboard overflow" severity failure;
      slots(tail mod 16) := v;
      tail := tail + 1;
    end;
    procedure got(v : std_logic_vector; tag : string) is
    begin
      if head = tail then
        n_err := n_err + 1;
        report tag & ": unexpected " & to_hstring(v) severity error;
      elsif v /= slots(head mod 16) then
        n_err := n_err + 1;
        report tag & ": got " & to_hstring(v) & ", expected " & to_hstring(slots(head mod 16)) severity error;
        head := head + 1;
      else
        head := head + 1;
      end if;
    end;
    impure function errors return natural is begin return n_err; end;
    impure function pending return natural is begin return tail - head; end;
  end protected body;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity acc is
  generic (step : natural := 1);
  port (clk, rst, en : in std_logic; d : in std_logic_vector(7 downto 0);
        q : out std_logic_vector(7 downto 0); valid : out std_logic);
begin
  assert not (rst = '1' and en = '1') report "enable during reset" severity warning;
end;

architecture rtl of acc is
  signal sum : unsigned(7 downto 0) := (others => '0');
begin
  process (clk) begin
    if rising_edge(clk) then
      valid <= '0';
      if rst = '1' then
        sum <= (others => '0');
      elsif en = '1' then
        sum <= sum + unsigned(d) + step;
        valid <= '1';
      end if;
    end if;
  end process;
  q <= std_logic_vector(sum);
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
use work.sb_pkg.all;

entity tb is
  generic (step : natural := 1; count : positive := 6; bug_at : integer := -1);
end;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst, en, valid : std_logic := '0';
  signal d, q : std_logic_vector(7 downto 0) := (others => '0');
  signal stop_clock : boolean := false;
  shared variable sb : scoreboard_t;

  procedure tick(signal c : in std_logic; n : positive := 1) is
  begin
    for i in 1 to n loop
      wait until rising_edge(c);
    end loop;
  end;
begin
  clk <= not clk after 5 ns when not stop_clock;

  dut : entity work.acc generic map (step => step)
    port map (clk => clk, rst => rst, en => en, d => d, q => q, valid => valid);

  stimulus : process
    variable model : unsigned(7 downto 0) := (others => '0');
  begin
    rst <= '1';
    en <= '1';
    tick(clk, 2);
    rst <= '0';
    en <= '0';
    tick(clk);
    for i in 0 to count - 1 loop
      d <= std_logic_vector(to_unsigned(i * 37 mod 256, 8));
      en <= '1';
      model := model + to_unsigned(i * 37 mod 256, 8) + step;
      if i = bug_at then
        sb.expect(std_logic_vector(model + 1));
      else
        sb.expect(std_logic_vector(model));
      end if;
      tick(clk);
    end loop;
    en <= '0';
    tick(clk, 3);
    stop_clock <= true;
    wait;
  end process;

  checker : process (clk) begin
    if falling_edge(clk) and valid = '1' then
      sb.got(q, "q@" & time'image(now));
    end if;
  end process;

  finisher : process
  begin
    wait until stop_clock;
    wait for 1 ns;
    if sb.pending /= 0 then
      report integer'image(sb.pending) & " results never came" severity error;
    end if;
    report "checked " & integer'image(count) & " with " & integer'image(sb.errors) & " errors";
    if sb.errors > 0 then
      finish(1);
    end if;
    finish;
  end process;
end;
