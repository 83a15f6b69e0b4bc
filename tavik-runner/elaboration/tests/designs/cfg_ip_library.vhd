-- Reusable IP configured at elaboration: utility functions over generics, configuration records,
-- generate forms chosen by generics and ports sized from them.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package ip_util is
  function log2ceil(n : positive) return natural;
  function ite(c : boolean; a, b : integer) return integer;
  function ite(c : boolean; a, b : string) return string;
  function ite(c : boolean; a, b : std_logic_vector) return std_logic_vector;
  function ite(c : boolean; a, b : boolean) return boolean;
  function imax(v : integer_vector) return integer;
  function imin(v : integer_vector) return integer;
  function count_ones(v : std_logic_vector) return natural;
  function str_to_int(s : string) return integer;
  function str_match(a, b : string) return boolean;
  constant UTIL_VERSION : string;
  type limits_t is record
    max_width : positive;
    max_depth : positive;
    name      : string(1 to 6);
  end record;
  constant LIMITS : limits_t;
end package;

package body ip_util is
  function log2ceil(n : positive) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop
      r := r + 1;
    end loop;
    return r;
  end function;

  function ite(c : boolean; a, b : integer) return integer is
  begin
    if c then return a; else return b; end if;
  end function;

  function ite(c : boolean; a, b : string) return string is
  begin
    if c then return a; else return b; end if;
  end function;

  function ite(c : boolean; a, b : std_logic_vector) return std_logic_vector is
  begin
    if c then return a; else return b; end if;
  end function;

  function ite(c : boolean; a, b : boolean) return boolean is
  begin
    if c then return a; else return b; end if;
  end function;

  function imax(v : integer_vector) return integer is
    variable r : integer := integer'low;
  begin
    for i in v'range loop
      if v(i) > r then r := v(i); end if;
    end loop;
    return r;
  end function;

  function imin(v : integer_vector) return integer is
    variable r : integer := integer'high;
  begin
    for i in v'range loop
      r := minimum(r, v(i));
    end loop;
    return r;
  end function;

  function count_ones(v : std_logic_vector) return natural is
    variable r : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then r := r + 1; end if;
    end loop;
    return r;
  end function;

  function str_to_int(s : string) return integer is
    variable r   : integer := 0;
    variable neg : boolean := false;
    variable i   : positive := s'low;
  begin
    while i <= s'high and s(i) = ' ' loop
      i := i + 1;
    end loop;
    if i <= s'high and s(i) = '-' then
      neg := true;
      i   := i + 1;
    end if;
    assert i <= s'high report "str_to_int: no digits in """ & s & """" severity failure;
    while i <= s'high and s(i) /= ' ' loop
      assert s(i) >= '0' and s(i) <= '9'
        report "str_to_int: bad digit '" & s(i) & "' in """ & s & """" severity failure;
      r := r * 10 + character'pos(s(i)) - character'pos('0');
      i := i + 1;
    end loop;
    return ite(neg, -r, r);
  end function;

  -- Equal up to trailing spaces, so that padded device names compare equal.
  function str_match(a, b : string) return boolean is
    alias aa : string(1 to a'length) is a;
    alias bb : string(1 to b'length) is b;
    constant n : natural := minimum(a'length, b'length);
  begin
    if aa(1 to n) /= bb(1 to n) then
      return false;
    end if;
    for i in n + 1 to a'length loop
      if aa(i) /= ' ' then return false; end if;
    end loop;
    for i in n + 1 to b'length loop
      if bb(i) /= ' ' then return false; end if;
    end loop;
    return true;
  end function;

  function make_limits return limits_t is
    variable r : limits_t;
  begin
    r.max_width := 2 ** log2ceil(20);
    r.max_depth := imax((3, 9, 4)) * 2;
    r.name      := "lim" & integer'image(r.max_width) & " ";
    return r;
  end function;

  constant UTIL_VERSION : string := "v" & integer'image(log2ceil(1000)) & "." & integer'image(count_ones("10110"));
  constant LIMITS       : limits_t := make_limits;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.ip_util.all;

package ip_cfg is
  type arch_t is (ARCH_REG, ARCH_SRL, ARCH_XOR);
  type chan_cfg_t is record
    width : positive;
    depth : positive;
    arch  : arch_t;
    taps  : integer_vector(0 to 1);
  end record;
  type chan_cfg_array_t is array (natural range <>) of chan_cfg_t;
  type sys_cfg_t is record
    chans  : chan_cfg_array_t(0 to 2);
    active : natural;
    tag : string(1 to 4);
  end record;
  constant DEFAULT_CHAN : chan_cfg_t := (width => 8, depth => 2, arch => ARCH_REG, taps => (0, 1));
  constant DEFAULT_SYS  : sys_cfg_t  := (chans => (others => DEFAULT_CHAN), active => 3, tag => "dflt");
  function with_chan(c : sys_cfg_t; i : natural; w, d : positive; a : arch_t) return sys_cfg_t;
  function max_width(c : sys_cfg_t) return positive;
  function total_bits(c : sys_cfg_t) return natural;
  function cfg_for(device : string; active : natural) return sys_cfg_t;
end package;

package body ip_cfg is
  function with_chan(c : sys_cfg_t; i : natural; w, d : positive; a : arch_t) return sys_cfg_t is
    variable r : sys_cfg_t := c;
  begin
    r.chans(i).width := w;
    r.chans(i).depth := d;
    r.chans(i).arch  := a;
    r.chans(i).taps  := (0, w - 1);
    return r;
  end function;

  function max_width(c : sys_cfg_t) return positive is
    variable v : integer_vector(c.chans'range);
  begin
    for i in v'range loop
      v(i) := c.chans(i).width;
    end loop;
    return imax(v);
  end function;

  function total_bits(c : sys_cfg_t) return natural is
    variable r : natural := 0;
  begin
    for i in 0 to c.active - 1 loop
      r := r + c.chans(i).width * c.chans(i).depth;
    end loop;
    return r;
  end function;

  function cfg_for(device : string; active : natural) return sys_cfg_t is
    variable r : sys_cfg_t := DEFAULT_SYS;
  begin
    if str_match(device, "ARTIX7") then
      r := with_chan(r, 1, 12, 4, ARCH_SRL);
      r.tag := "a7  ";
    elsif str_match(device, "ECP5") then
      r := with_chan(with_chan(r, 0, 4, 1, ARCH_XOR), 2, 16, 3, ARCH_SRL);
      r.tag := "ecp5";
    end if;
    r.active := active;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.ip_util.all;
use work.ip_cfg.all;

entity delay_line is
  generic (
    WIDTH  : positive;
    DEPTH  : positive;
    ARCH   : arch_t;
    CNT_W  : natural := log2ceil(DEPTH + 1);
    TAPS   : integer_vector := (0, 0)
  );
  port (
    clk  : in  std_logic;
    din  : in  std_logic_vector;
    dout : out std_logic_vector(WIDTH - 1 downto 0);
    fill : out unsigned(CNT_W - 1 downto 0)
  );
  attribute core_kind : string;
  attribute core_kind of delay_line : entity is "delay";
end entity;

architecture rtl of delay_line is
  type stage_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal stages : stage_t := (others => (others => '0'));
  signal count  : natural range 0 to DEPTH := 0;
  attribute keep : boolean;
  attribute keep of stages : signal is true;
begin
  assert din'length = WIDTH
    report delay_line'simple_name & ": din has " & integer'image(din'length) & " bits, WIDTH is " & integer'image(WIDTH)
    severity failure;

  process (clk)
  begin
    if rising_edge(clk) then
      stages(0) <= din;
      for i in 1 to DEPTH - 1 loop
        stages(i) <= stages(i - 1);
      end loop;
      if count < DEPTH then
        count <= count + 1;
      end if;
    end if;
  end process;
  fill <= to_unsigned(count, CNT_W);

  g_out : case ARCH generate
    when a_reg : ARCH_REG =>
      dout <= stages(DEPTH - 1);
    when a_srl : ARCH_SRL =>
      dout <= stages(DEPTH - 1)(WIDTH - 2 downto 0) & stages(DEPTH - 1)(WIDTH - 1);
    when a_xor : others =>
      dout <= stages(DEPTH - 1) xor (WIDTH - 1 downto 0 => '1');
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity parity_tree is
  port (
    v : in  std_logic_vector;
    p : out std_logic
  );
end entity;

architecture rtl of parity_tree is
begin
  p <= xor v;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.ip_util.all;
use work.ip_cfg.all;

entity tb is
  generic (
    DEVICE   : string   := "ARTIX7";
    ACTIVE_S : string   := " 3";
    FAST_S   : string   := "true";
    CYCLES   : positive := 12;
    ACTIVE   : natural  := str_to_int(ACTIVE_S);
    FAST     : boolean  := boolean'value(FAST_S);
    CFG      : sys_cfg_t := cfg_for(DEVICE, ACTIVE)
  );
  attribute owner : string;
  attribute owner of tb : entity is "ip-team";
end entity;

architecture sim of tb is
  constant MAXW   : positive := max_width(CFG);
  constant BUS_W  : positive := ite(FAST, MAXW, MAXW / 2 + 1);
  constant PERIOD : time     := ite(FAST, 10, 40) * 1 ns;
  constant MODE_S : string   := ite(FAST, "fast", "slow");

  component parity_tree is
    port (
      v : in  std_logic_vector;
      p : out std_logic
    );
  end component;

  type slv_array_t is array (natural range <>) of std_logic_vector(MAXW - 1 downto 0);
  signal clk     : std_logic := '0';
  signal stim    : unsigned(MAXW - 1 downto 0) := (others => '0');
  signal outs    : slv_array_t(0 to 2) := (others => (others => '0'));
  signal par     : std_logic_vector(0 to 2) := (others => '0');
  signal done    : boolean := false;
  signal bus_sig : std_logic_vector(BUS_W - 1 downto 0);
  attribute probe : string;
  attribute probe of stim : signal is "stimulus";
begin
  assert CFG.active <= CFG.chans'length
    report "ACTIVE " & integer'image(CFG.active) & " exceeds " & integer'image(CFG.chans'length) & " channels"
    severity failure;

  clk <= not clk after PERIOD / 2 when not done;

  g_ch : for i in CFG.chans'range generate
    constant C : chan_cfg_t := CFG.chans(i);
    signal fill : unsigned(log2ceil(C.depth + 1) - 1 downto 0);
    signal d_out : std_logic_vector(C.width - 1 downto 0);
    signal d_in  : std_logic_vector(C.width - 1 downto 0);
  begin
    d_in <= std_logic_vector(stim(C.width - 1 downto 0));
    g_on : if i < CFG.active generate
      u_dl : entity work.delay_line
        generic map (WIDTH => C.width, DEPTH => C.depth, ARCH => C.arch, TAPS => C.taps)
        port map (clk => clk, din => d_in, dout => d_out, fill => fill);
      u_par : component parity_tree port map (v => d_out, p => par(i));
      outs(i)(C.width - 1 downto 0) <= d_out;

      process
        variable expect : std_logic_vector(C.width - 1 downto 0);
        variable hist   : slv_array_t(0 to CYCLES + C.depth);
        variable errs   : natural := 0;
      begin
        for n in 0 to CYCLES - 1 loop
          wait until rising_edge(clk);
          hist(n) := std_logic_vector(stim);
          wait for PERIOD / 4;
          if n >= C.depth then
            expect := hist(n - C.depth + 1)(C.width - 1 downto 0);
            case C.arch is
              when ARCH_REG => null;
              when ARCH_SRL => expect := expect(C.width - 2 downto 0) & expect(C.width - 1);
              when ARCH_XOR => expect := not expect;
            end case;
            if d_out /= expect then
              errs := errs + 1;
            end if;
          end if;
        end loop;
        report "ch" & integer'image(i) & " " & arch_t'image(C.arch) & " w=" & integer'image(C.width)
          & " d=" & integer'image(C.depth) & " fill=" & integer'image(to_integer(fill))
          & " last=" & to_hstring(d_out) & " ones=" & integer'image(count_ones(d_out))
          & " taps=" & integer'image(C.taps(1)) & " errs=" & integer'image(errs);
        wait;
      end process;
    elsif off : i = CFG.active generate
      assert false report "ch" & integer'image(i) & " is the first inactive channel" severity note;
    else other : generate
      assert false report "ch" & integer'image(i) & " inactive" severity note;
    end generate;
  end generate;

  bus_sig <= ite(FAST, std_logic_vector(stim(BUS_W - 1 downto 0)), (BUS_W - 1 downto 0 => 'Z'));

  process
  begin
    report "util " & UTIL_VERSION & " limits " & LIMITS.name & integer'image(LIMITS.max_depth)
      & " owner " & tb'owner & " core " & work.delay_line'core_kind;
    report "device " & DEVICE & " cfg " & CFG.tag & " active " & integer'image(ACTIVE) & " mode " & MODE_S
      & " maxw " & integer'image(MAXW) & " bus " & integer'image(BUS_W) & " bits " & integer'image(total_bits(CFG))
      & " min " & integer'image(imin((CFG.chans(0).width, CFG.chans(1).width, CFG.chans(2).width)));
    report stim'simple_name & " is " & stim'probe & ", " & tb'simple_name & " of " & tb'owner;
    for n in 1 to CYCLES loop
      wait until falling_edge(clk);
      stim <= resize(stim * 5 + 3, MAXW);
    end loop;
    wait for PERIOD;
    report "parity " & to_string(par) & " bus " & to_hstring(bus_sig) & " at " & time'image(now);
    done <= true;
    wait;
  end process;
end architecture;
