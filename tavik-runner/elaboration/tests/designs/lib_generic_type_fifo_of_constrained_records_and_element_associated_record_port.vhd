-- A FIFO entity over a generic element type given records of unconstrained elements with their element
-- constraints, ports associated element by element, and procedures with unconstrained record parameters.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axi_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type axis_t is record
    tvalid : std_logic;
    tdata  : std_logic_vector;
    tkeep  : std_logic_vector;
    tlast  : std_logic;
  end record;
  type frame_t is record
    words : slv_array;
    count : natural;
  end record;
  subtype axis32_t is axis_t(tdata(31 downto 0), tkeep(3 downto 0));
  procedure clear(signal s : out axis_t);
  procedure fill(variable f : inout frame_t; seed : natural);
  function keep_count(s : axis_t) return natural;
end package;

package body axi_pkg is
  procedure clear(signal s : out axis_t) is
  begin
    s.tvalid <= '0';
    s.tdata <= (s.tdata'range => '0');
    s.tkeep <= (s.tkeep'range => '0');
    s.tlast <= '0';
  end procedure;

  procedure fill(variable f : inout frame_t; seed : natural) is
  begin
    for i in f.words'range loop
      f.words(i) := std_logic_vector(to_unsigned(seed + i, f.words'element'length));
    end loop;
    f.count := f.words'length;
  end procedure;

  function keep_count(s : axis_t) return natural is
    variable n : natural := 0;
  begin
    for i in s.tkeep'range loop
      if s.tkeep(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;

-- A FIFO of elements of any type, of a depth given as a generic.
entity gfifo is
  generic (type elem_t; DEPTH : positive);
  port (
    clk  : in std_logic;
    push : in std_logic;
    din  : in elem_t;
    pop  : in std_logic;
    dout : out elem_t;
    cnt  : out natural);
end entity;

architecture rtl of gfifo is
  type mem_t is array (0 to DEPTH - 1) of elem_t;
  signal mem : mem_t;
  signal rd, wr, n : natural := 0;
begin
  process (clk)
    variable k : natural;
  begin
    if rising_edge(clk) then
      k := n;
      if push = '1' and k < DEPTH then
        mem(wr) <= din;
        wr <= (wr + 1) mod DEPTH;
        k := k + 1;
      end if;
      if pop = '1' and n > 0 then
        rd <= (rd + 1) mod DEPTH;
        k := k - 1;
      end if;
      n <= k;
    end if;
  end process;
  dout <= mem(rd);
  cnt <= n;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axi_pkg.all;

-- Counts the bytes of a stream; the widths of its record port come from the actual.
entity byte_counter is
  port (
    clk   : in std_logic;
    s     : in axis_t;
    total : out natural);
end entity;

architecture rtl of byte_counter is
  signal acc : natural := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) and s.tvalid = '1' then
      acc <= acc + keep_count(s);
    end if;
  end process;
  total <= acc;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axi_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal push, pop : std_logic := '0';
  signal a, b : axis32_t;
  signal cnt : natural;
  signal v : std_logic := '0';
  signal d : std_logic_vector(15 downto 0) := x"0000";
  signal k : std_logic_vector(1 downto 0) := "00";
  signal total16, total32 : natural;
  signal frames_in, frames_out : frame_t(words(0 to 2)(7 downto 0));
begin
  q : entity work.gfifo
    generic map (elem_t => axis32_t, DEPTH => 3)
    port map (clk => clk, push => push, din => a, pop => pop, dout => b, cnt => cnt);
  fq : entity work.gfifo
    generic map (elem_t => frame_t(words(0 to 2)(7 downto 0)), DEPTH => 2)
    port map (clk => clk, push => push, din => frames_in, pop => pop, dout => frames_out, cnt => open);
  c16 : entity work.byte_counter
    port map (clk => clk, s.tvalid => v, s.tdata => d, s.tkeep => k, s.tlast => '0', total => total16);
  c32 : entity work.byte_counter port map (clk => clk, s => b, total => total32);

  process
    variable f : frame_t(words(0 to 2)(7 downto 0));
    procedure tick is
    begin
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end procedure;
  begin
    clear(a);
    wait for 1 ns;
    report "cleared " & to_hstring(a.tdata) & " keep " & to_string(a.tkeep);
    for i in 1 to 4 loop
      a <= (tvalid => '1', tdata => std_logic_vector(to_unsigned(i * 1000, 32)),
            tkeep => std_logic_vector(to_unsigned(2 ** i - 1, 4)), tlast => '0');
      fill(f, 10 * i);
      frames_in <= f;
      push <= '1';
      v <= '1';
      d <= std_logic_vector(to_unsigned(i, 16));
      k <= std_logic_vector(to_unsigned(i mod 4, 2));
      tick;
    end loop;
    push <= '0';
    pop <= '1';
    for i in 1 to 4 loop
      report "out " & to_hstring(b.tdata) & " keep " & to_string(b.tkeep) & " cnt " & integer'image(cnt) &
        " frame " & to_hstring(frames_out.words(0)) & to_hstring(frames_out.words(2)) & " count " &
        integer'image(frames_out.count);
      tick;
    end loop;
    report "bytes16 " & integer'image(total16) & " bytes32 " & integer'image(total32);
    wait;
  end process;
end architecture;
