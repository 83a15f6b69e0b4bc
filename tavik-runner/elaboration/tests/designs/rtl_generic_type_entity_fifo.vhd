-- Register slice and a two-entry skid buffer written once with a
-- generic type and instantiated for std_logic_vector, an enumeration and
-- a record; the comparison is a generic function found by its name or,
-- for the record, mapped to a function comparing addresses only.
library ieee;
use ieee.std_logic_1164.all;

entity skid is
  generic (
    type T;
    IDLE : T;
    function same (a, b : T) return boolean is <>
  );
  port (
    clk, rst : in  std_logic;
    in_valid : in  std_logic;
    in_data  : in  T;
    in_ready : out std_logic;
    out_valid : out std_logic;
    out_data : out T;
    out_ready : in std_logic;
    repeats  : out natural
  );
end entity;

architecture rtl of skid is
  signal main_v, skid_v : std_logic := '0';
  signal main_d, skid_d, last : T := IDLE;
  signal rep : natural := 0;
begin
  in_ready <= not skid_v;
  out_valid <= main_v;
  out_data <= main_d;
  repeats <= rep;

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        main_v <= '0';
        skid_v <= '0';
        main_d <= IDLE;
      else
        if main_v = '0' or out_ready = '1' then
          if skid_v = '1' then
            main_d <= skid_d;
            main_v <= '1';
            skid_v <= '0';
          elsif in_valid = '1' then
            main_d <= in_data;
            main_v <= '1';
          else
            main_v <= '0';
          end if;
        elsif in_valid = '1' and skid_v = '0' then
          skid_d <= in_data;
          skid_v <= '1';
        end if;
        if main_v = '1' and out_ready = '1' then
          if same(main_d, last) then
            rep <= rep + 1;
          end if;
          last <= main_d;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  type op_t is (nop, load, store, branch);
  type beat is record
    addr : unsigned(7 downto 0);
    op   : op_t;
  end record;
  -- Found by the `is <>` default of the instances that map no `same`.
  function same (a, b : std_logic_vector(3 downto 0)) return boolean is
  begin
    return a = b;
  end function;
  function same (a, b : op_t) return boolean is
  begin
    return a = b;
  end function;
  function same_addr (a, b : beat) return boolean is
  begin
    return a.addr = b.addr;
  end function;
  constant NO_BEAT : beat := (x"00", nop);

  signal clk, rst : std_logic := '1';
  signal v, rdy_v, ov_v, ordy : std_logic := '0';
  signal d_v, od_v : std_logic_vector(3 downto 0);
  signal d_e, od_e : op_t;
  signal d_r, od_r : beat;
  signal rv, re, rr : std_logic;
  signal ov_e, ov_r, rdy_e, rdy_r : std_logic;
  signal rep_v, rep_e, rep_r : natural;
begin
  u_vec : entity work.skid generic map (T => std_logic_vector(3 downto 0), IDLE => "0000")
    port map (clk, rst, v, d_v, rdy_v, ov_v, od_v, ordy, rep_v);
  u_enum : entity work.skid generic map (T => op_t, IDLE => nop)
    port map (clk, rst, v, d_e, rdy_e, ov_e, od_e, ordy, rep_e);
  u_rec : entity work.skid generic map (T => beat, IDLE => NO_BEAT, same => same_addr)
    port map (clk, rst, v, d_r, rdy_r, ov_r, od_r, ordy, rep_r);
  clk <= not clk after 5 ns;

  process
    variable got : natural := 0;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for i in 0 to 15 loop
      v <= '1';
      d_v <= std_logic_vector(to_unsigned(i / 2, 4));
      d_e <= op_t'val(i mod 4);
      d_r <= (to_unsigned((i / 3) * 16, 8), op_t'val((i + 1) mod 4));
      ordy <= '1' when i mod 5 /= 2 else '0';
      wait until rising_edge(clk);
      if ov_r = '1' and ordy = '1' then
        got := got + 1;
      end if;
    end loop;
    v <= '0';
    ordy <= '1';
    for i in 1 to 3 loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    report "accepted " & integer'image(got) & " repeats vec " & integer'image(rep_v)
      & " enum " & integer'image(rep_e) & " rec " & integer'image(rep_r);
    report "last out " & to_string(od_v) & " " & op_t'image(od_e) & " " & to_hstring(od_r.addr)
      & " " & op_t'image(od_r.op);
    std.env.finish;
    wait;
  end process;
end architecture;
