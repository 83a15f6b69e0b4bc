library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rand_pkg.all;

package axis_vip_pkg is
  type beat_t is record
    data : std_logic_vector(31 downto 0);
    keep : std_logic_vector(3 downto 0);
    last : std_logic;
  end record;

  -- The stream both ends expect: packets of 1 to MAX_BEATS beats, the last one partly kept.
  type stream_gen_t is record
    state     : rand_t;
    remaining : natural;
    packet    : natural;
    beat      : natural;
  end record;

  constant MAX_BEATS : positive := 9;

  function stream_start(seed : natural) return stream_gen_t;
  procedure next_beat(variable g : inout stream_gen_t; variable b : out beat_t);
  function image(b : beat_t) return string;

  procedure axis_send(
    constant b      : in  beat_t;
    signal clk      : in  std_logic;
    signal tdata    : out std_logic_vector(31 downto 0);
    signal tkeep    : out std_logic_vector(3 downto 0);
    signal tlast    : out std_logic;
    signal tvalid   : out std_logic;
    signal tready   : in  std_logic);
end package;

package body axis_vip_pkg is
  function stream_start(seed : natural) return stream_gen_t is
  begin
    return (state => to_unsigned(seed, 32), remaining => 0, packet => 0, beat => 0);
  end function;

  procedure next_beat(variable g : inout stream_gen_t; variable b : out beat_t) is
    variable n : natural;
  begin
    if g.remaining = 0 then
      draw(g.state, MAX_BEATS, n);
      g.remaining := n + 1;
      g.packet    := g.packet + 1;
      g.beat      := 0;
    end if;
    g.state := next_rand(g.state);
    b.data  := std_logic_vector(g.state(31 downto 8)) & std_logic_vector(to_unsigned(g.beat, 8));
    b.keep  := "1111";
    b.last  := '0';
    g.remaining := g.remaining - 1;
    g.beat      := g.beat + 1;
    if g.remaining = 0 then
      b.last := '1';
      case to_integer(g.state(1 downto 0)) is
        when 0      => b.keep := "0001";
        when 1      => b.keep := "0011";
        when 2      => b.keep := "0111";
        when others => b.keep := "1111";
      end case;
    end if;
  end procedure;

  function image(b : beat_t) return string is
  begin
    return "x" & to_hstring(b.data) & "/" & to_string(b.keep) & "/" & std_logic'image(b.last);
  end function;

  procedure axis_send(
    constant b      : in  beat_t;
    signal clk      : in  std_logic;
    signal tdata    : out std_logic_vector(31 downto 0);
    signal tkeep    : out std_logic_vector(3 downto 0);
    signal tlast    : out std_logic;
    signal tvalid   : out std_logic;
    signal tready   : in  std_logic) is
  begin
    tdata  <= b.data;
    tkeep  <= b.keep;
    tlast  <= b.last;
    tvalid <= '1';
    loop
      wait until rising_edge(clk);
      exit when tready = '1';
    end loop;
    tvalid <= '0';
  end procedure;
end package body;
