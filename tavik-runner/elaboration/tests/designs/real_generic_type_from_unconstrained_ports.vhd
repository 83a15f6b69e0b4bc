-- A wrapper with unconstrained ports hands their subtypes to generic-type building blocks: a pipeline
-- register and a monitor take `p'SUBTYPE` of a port, `m'ELEMENT` of an unconstrained array port, the
-- subtype of a signal declared by `m'ELEMENT`, and the element subtype of a signal array constrained by
-- a port's range. Two wrappers of different widths each give their own bounds.
package vec_pkg is
  type bv_array is array (natural range <>) of bit_vector;
end package;

entity pipe_reg is
  generic (type data_t; stages : positive := 1);
  port (clk : in bit; d : in data_t; q : out data_t);
end entity;

architecture rtl of pipe_reg is
  type chain_t is array (1 to stages) of data_t;
  signal chain : chain_t;
begin
  process (clk)
  begin
    if clk = '1' then
      chain <= d & chain(1 to stages - 1);
    end if;
  end process;
  q <= chain(stages);
end architecture;

entity monitor is
  generic (type data_t; function image(x : data_t) return string; tag : string);
  port (x : in data_t);
end entity;

architecture behav of monitor is
begin
  process (x)
    variable last : data_t;
  begin
    if now > 0 ns then
      report tag & ": " & image(last) & " -> " & image(x);
    end if;
    last := x;
  end process;
end architecture;

use work.vec_pkg.all;

entity wrapper is
  port (clk : in bit; p : in bit_vector; q : out bit_vector; m : in bv_array);
end entity;

architecture structure of wrapper is
  function show(v : bit_vector) return string is
  begin
    return to_string(v) & "[" & integer'image(v'left) & ":" & integer'image(v'right) & "]";
  end function;
  signal first : m'element;
  type lanes_t is array (natural range <>) of bit_vector;
  signal lanes : lanes_t(0 to 1)(p'range);
begin
  delay : entity work.pipe_reg generic map (data_t => p'subtype, stages => 2)
    port map (clk => clk, d => p, q => q);
  watch_p : entity work.monitor generic map (data_t => p'subtype, image => show, tag => wrapper'path_name & "p")
    port map (x => p);
  watch_m : entity work.monitor generic map (data_t => m'element, image => show, tag => "m(high)")
    port map (x => m(m'high));
  first <= m(m'low);
  watch_first : entity work.monitor generic map (data_t => first'subtype, image => show, tag => "first")
    port map (x => first);
  lanes(0) <= p;
  lanes(1) <= not p;
  watch_lane : entity work.monitor generic map (data_t => lanes'element, image => show, tag => "lane1")
    port map (x => lanes(1));
end architecture;

use work.vec_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : bit := '0';
  signal narrow_in, narrow_out : bit_vector(3 downto 0) := "0000";
  signal wide_in, wide_out : bit_vector(1 to 6) := "000000";
  signal narrow_m : bv_array(0 to 1)(2 downto 0) := ("001", "010");
  signal wide_m : bv_array(5 to 7)(0 to 4) := ("00001", "00010", "00100");
begin
  narrow : entity work.wrapper port map (clk => clk, p => narrow_in, q => narrow_out, m => narrow_m);
  wide : entity work.wrapper port map (clk => clk, p => wide_in, q => wide_out, m => wide_m);

  process
  begin
    wait for 1 ns;
    narrow_in <= "1010";
    wide_in <= "110011";
    wait for 1 ns;
    for i in 1 to 3 loop
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
      wait for 1 ns;
      report "cycle " & integer'image(i) & ": narrow " & to_string(narrow_out) & " wide " & to_string(wide_out);
    end loop;
    narrow_m(0) <= "111";
    wide_m(7) <= "11111";
    wait for 1 ns;
    wait;
  end process;
end architecture;
