-- Entities with generic types: a delay line over any type and a
-- holder whose variable takes the 'subtype of its port, instantiated with vectors, an integer array and a record.
library ieee;
use ieee.std_logic_1164.all;

entity delay_line is
  generic (
    type data_t;
    stages : positive;
    function img(x : data_t) return string);
  port (
    clk : in std_ulogic;
    d : in data_t;
    q : out data_t);
end entity;

architecture rtl of delay_line is
  type pipe_t is array (1 to stages) of data_t;
  signal pipe : pipe_t;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      pipe <= d & pipe(1 to stages - 1) when stages > 1 else (1 => d);
    end if;
  end process;
  q <= pipe(stages);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity holder is
  generic (type vec_t; init : vec_t);
  port (clk : in std_ulogic; a : in vec_t; y : out vec_t; changed : out natural);
end entity;

architecture rtl of holder is
begin
  process (clk)
    variable last : a'subtype := init;
    variable count : natural := 0;
  begin
    if rising_edge(clk) then
      if a /= last then
        count := count + 1;
      end if;
      last := a;
      y <= last;
      changed <= count;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type int_arr is array (0 to 3) of integer;
  type pair is record
    tag : character;
    val : natural;
  end record;
  function slv_img(x : std_logic_vector) return string is
  begin
    return to_string(x);
  end function;
  function pair_img(x : pair) return string is
  begin
    return "(" & x.tag & "," & integer'image(x.val) & ")";
  end function;
  signal clk : std_ulogic := '0';
  signal d8, q8 : std_logic_vector(7 downto 0) := (others => '0');
  signal dp, qp : pair := ('-', 0);
  signal ia, ir : int_arr := (others => 0);
  signal sa, sr : std_logic_vector(0 to 4) := (others => '0');
  signal n_int, n_slv : natural;
begin
  u8 : entity work.delay_line
    generic map (data_t => std_logic_vector(7 downto 0), stages => 3, img => slv_img)
    port map (clk, d8, q8);
  up : entity work.delay_line
    generic map (data_t => pair, stages => 1, img => pair_img)
    port map (clk => clk, d => dp, q => qp);
  hi : entity work.holder generic map (vec_t => int_arr, init => (others => 0)) port map (clk, ia, ir, n_int);
  hs : entity work.holder generic map (vec_t => std_logic_vector(0 to 4), init => "00000")
    port map (clk, sa, sr, n_slv);

  process
  begin
    for i in 1 to 5 loop
      d8 <= std_logic_vector(to_unsigned(i * 17, 8)) when i mod 2 = 1 else x"5A";
      dp <= (character'val(character'pos('a') + i), i * 10);
      ia <= (i / 2, 2, 3, 4);
      sa <= "1101Z" when i < 3 else "0000" & std_logic(to_unsigned(i, 1)(0));
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
      report "cycle " & integer'image(i) & " q8 " & to_hstring(q8) & " qp " & pair_img(qp);
    end loop;
    report "ir " & integer'image(ir(0)) & integer'image(ir(1)) & integer'image(ir(2)) & integer'image(ir(3))
      & " sr " & to_string(sr) & " changes " & integer'image(n_int) & " " & integer'image(n_slv);
    wait;
  end process;
end architecture;
