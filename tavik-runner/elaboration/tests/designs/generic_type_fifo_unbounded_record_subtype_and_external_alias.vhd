library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fifo is
  generic (type elem_t; DEPTH : positive := 4; function to_str (x : elem_t) return string);
  port (clk : in std_logic; push : in boolean; din : in elem_t; dout : out elem_t; cnt : out natural);
end entity fifo;
architecture rtl of fifo is
  type mem_t is array (0 to DEPTH - 1) of elem_t;
  signal mem : mem_t;
  signal n : natural := 0;
begin
  process (clk) is
  begin
    if rising_edge(clk) and push then
      mem <= din & mem(0 to DEPTH - 2);
      n <= minimum(n + 1, DEPTH);
    end if;
  end process;
  dout <= mem(DEPTH - 1);
  cnt <= n;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  type word_arr is array (natural range <>) of std_logic_vector;
  type pkt_t is record
    hdr : std_logic_vector;
    body_words : word_arr;
  end record;
  subtype pkt8 is pkt_t(hdr(3 downto 0), body_words(0 to 1)(7 downto 0));
  function hex (x : std_logic_vector) return string is begin return to_hstring(x); end function;
  signal clk : std_logic := '0';
  signal push : boolean := false;
  signal din, dout : std_logic_vector(7 downto 0) := (others => '0');
  signal cnt : natural;
  signal hi, lo : std_logic_vector(3 downto 0);
  constant pk : pkt8 := (hdr => x"A", body_words => (x"12", x"34"));
  constant agg : std_logic_vector(15 downto 0) := (x"F", 4x"0", '1', '1', others => '0');
begin
  clk <= not clk after 5 ns;
  u : entity work.fifo
    generic map (elem_t => std_logic_vector(7 downto 0), DEPTH => 3, to_str => hex)
    port map (clk => clk, push => push, din => din xor x"0F", dout => dout, cnt => cnt);
  process
    variable s : pkt8;
    alias ev is << signal .tb.u.n : natural >>;
  begin
    for i in 1 to 4 loop
      din <= std_logic_vector(to_unsigned(i * 16, 8));
      push <= true;
      wait until rising_edge(clk);
    end loop;
    push <= false;
    wait for 1 ns;
    (hi, lo) <= dout;
    wait for 0 ns;
    s := pk;
    s.body_words(1) := std_logic_vector(unsigned(s.body_words(1)) + 1);
    report "dout=" & to_hstring(dout) & " hi=" & to_hstring(hi) & " lo=" & to_hstring(lo) & " cnt=" & to_string(cnt) & " ev=" & to_string(ev);
    report "pk " & to_hstring(s.hdr) & " " & to_hstring(s.body_words(0)) & to_hstring(s.body_words(1)) & " " & to_hstring(agg)
      & " " & integer'image(s.body_words'length) & integer'image(s.body_words(0)'length) & " " & to_string(s.hdr'subtype'(x"5"));
    std.env.finish;
  end process;
end architecture;
