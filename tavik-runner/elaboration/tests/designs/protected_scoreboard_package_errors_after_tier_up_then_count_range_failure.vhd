-- A protected scoreboard of a package checks a pipeline for 4 000 cycles, long enough for native code to take
-- over: one wrong expectation is reported at severity error and the run goes on; expectations queued past the
-- scoreboard's depth then fail the range of its count in a procedure that the protected method calls, at the
-- statement in the protected body.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sb_pkg is
  type scoreboard_t is protected
    procedure expect(v : std_logic_vector(7 downto 0));
    procedure check(v : std_logic_vector(7 downto 0));
    impure function pending return natural;
    impure function errors return natural;
  end protected;
end package;

package body sb_pkg is
  type scoreboard_t is protected body
    type q_t is array (0 to 7) of std_logic_vector(7 downto 0);
    variable q : q_t;
    variable head, tail : natural range 0 to 7 := 0;
    variable count : natural range 0 to 8 := 0;
    variable errs : natural := 0;
    procedure push(v : std_logic_vector(7 downto 0)) is
    begin
      q(tail) := v;
      tail := (tail + 1) mod 8;
      count := count + 1;
    end procedure;
    procedure expect(v : std_logic_vector(7 downto 0)) is
    begin
      push(v);
    end procedure;
    procedure check(v : std_logic_vector(7 downto 0)) is
    begin
      if q(head) /= v then
        errs := errs + 1;
        report "mismatch: got " & to_hstring(v) & " expected " & to_hstring(q(head)) severity error;
      end if;
      head := (head + 1) mod 8;
      count := count - 1;
    end procedure;
    impure function pending return natural is
    begin
      return count;
    end function;
    impure function errors return natural is
    begin
      return errs;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity pipe is
  generic (STAGES : positive := 3);
  port (clk : in std_logic; din : in std_logic_vector(7 downto 0); dv : in std_logic;
        dout : out std_logic_vector(7 downto 0); ov : out std_logic);
end entity;
architecture rtl of pipe is
  type stage_t is record
    d : std_logic_vector(7 downto 0);
    v : std_logic;
  end record;
  type stages_t is array (0 to STAGES - 1) of stage_t;
  signal st : stages_t := (others => (x"00", '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      st(0) <= (std_logic_vector(unsigned(din) + 1), dv);
      for i in 1 to STAGES - 1 loop
        st(i) <= st(i - 1);
      end loop;
    end if;
  end process;
  dout <= st(STAGES - 1).d;
  ov <= st(STAGES - 1).v;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sb_pkg.all;
entity tb is
end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal din, dout : std_logic_vector(7 downto 0) := x"00";
  signal dv, ov : std_logic := '0';
  shared variable sb : scoreboard_t;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.pipe generic map (STAGES => 4) port map (clk, din, dv, dout, ov);
  stim : process
  begin
    for i in 0 to 3999 loop
      wait until rising_edge(clk);
      din <= std_logic_vector(to_unsigned(i mod 256, 8));
      dv <= '1';
      if i /= 3000 then
        sb.expect(std_logic_vector(to_unsigned((i + 1) mod 256, 8)));
      else
        sb.expect(x"00");
      end if;
    end loop;
    wait until rising_edge(clk);
    dv <= '0';
    for i in 1 to 6 loop
      wait until rising_edge(clk);
    end loop;
    report "pending " & integer'image(sb.pending) & ", errors " & integer'image(sb.errors);
    for i in 1 to 9 loop
      sb.expect(x"FF");
      report "queued " & integer'image(sb.pending);
    end loop;
    report "not reached";
    wait;
  end process;
  mon : process (clk)
  begin
    if rising_edge(clk) and ov = '1' then
      sb.check(dout);
    end if;
  end process;
end architecture;
