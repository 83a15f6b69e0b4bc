library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package pkt_pkg is
  type hdr_t is record
    src, dst : unsigned(3 downto 0);
    len : natural range 0 to 15;
  end record;
  type pkt_t is record
    hdr : hdr_t;
    payload : std_logic_vector(15 downto 0);
    crc : std_logic_vector(3 downto 0);
  end record;
  type pkt_arr is array (natural range <>) of pkt_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkt_pkg.all;
entity router is
  generic (PORTS : positive := 4);
  port (clk : in std_logic; pin : in pkt_t; pin_valid : in std_logic;
        pouts : out pkt_arr(0 to PORTS - 1); pvalid : out std_logic_vector(0 to PORTS - 1);
        dropped : out natural);
end entity;
architecture rtl of router is
  function crc4(p : pkt_t) return std_logic_vector is
    variable c : std_logic_vector(3 downto 0) := "0000";
  begin
    for i in 0 to 3 loop
      c := c xor p.payload(i * 4 + 3 downto i * 4);
    end loop;
    return c xor std_logic_vector(p.hdr.src) xor std_logic_vector(p.hdr.dst);
  end function;
  signal drops : natural := 0;
begin
  dropped <= drops;
  process (clk)
    variable d : natural;
  begin
    if rising_edge(clk) then
      pvalid <= (others => '0');
      if pin_valid = '1' then
        d := to_integer(pin.hdr.dst);
        if d < PORTS and crc4(pin) = pin.crc then
          pouts(d) <= pin;
          pouts(d).hdr.len <= pin.hdr.len + 1;
          pvalid(d) <= '1';
        else
          drops <= drops + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkt_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal src, dst : unsigned(3 downto 0) := x"0";
  signal len : natural range 0 to 15 := 0;
  signal payload : std_logic_vector(15 downto 0) := x"0000";
  signal crc : std_logic_vector(3 downto 0) := x"0";
  signal valid : std_logic := '0';
  signal outs : pkt_arr(0 to 2);
  signal out_lens : integer_vector(0 to 2);
  signal out_hi : std_logic_vector(7 downto 0);
  signal out_payload1 : std_logic_vector(15 downto 0);
  signal pv : std_logic_vector(0 to 2);
  signal drops : natural;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  -- record formal associated field by field; array-of-record formal associated by elements and nested fields
  r : entity work.router generic map (PORTS => 3)
    port map (clk => clk,
              pin.hdr.src => src, pin.hdr.dst => dst, pin.hdr.len => len, pin.payload => payload, pin.crc => crc,
              pin_valid => valid,
              pouts(0) => outs(0),
              pouts(1).hdr => outs(1).hdr, pouts(1).payload => out_payload1, pouts(1).crc => outs(1).crc,
              pouts(2).hdr.len => out_lens(2), pouts(2).hdr.src => outs(2).hdr.src, pouts(2).hdr.dst => outs(2).hdr.dst,
              pouts(2).payload(15 downto 8) => out_hi, pouts(2).payload(7 downto 0) => outs(2).payload(7 downto 0),
              pouts(2).crc => outs(2).crc,
              pvalid => pv, dropped => drops);
  out_lens(0) <= outs(0).hdr.len;
  out_lens(1) <= outs(1).hdr.len;
  process
    variable got : integer_vector(0 to 2) := (others => 0);
    variable acc : natural := 0;
    variable p : std_logic_vector(15 downto 0);
    variable c : std_logic_vector(3 downto 0);
  begin
    for i in 0 to 299 loop
      p := std_logic_vector(to_unsigned((i * 40503) mod 65536, 16));
      src <= to_unsigned(i mod 16, 4);
      dst <= to_unsigned(i mod 5, 4);
      len <= i mod 15;
      payload <= p;
      c := p(3 downto 0) xor p(7 downto 4) xor p(11 downto 8) xor p(15 downto 12) xor std_logic_vector(to_unsigned(i mod 16, 4)) xor std_logic_vector(to_unsigned(i mod 5, 4));
      if i mod 7 = 3 then c := not c; end if;
      crc <= c;
      valid <= '1';
      wait until rising_edge(clk);
      wait for 1 ns;
      for k in 0 to 2 loop
        if pv(k) = '1' then
          got(k) := got(k) + 1;
          acc := acc + out_lens(k) * 100 + to_integer(outs(k).hdr.src);
        end if;
      end loop;
      if pv(1) = '1' then acc := acc + to_integer(unsigned(out_payload1(3 downto 0))); end if;
      if pv(2) = '1' then acc := acc + to_integer(unsigned(out_hi)) + to_integer(unsigned(outs(2).payload(7 downto 0))); end if;
    end loop;
    report "per port " & integer'image(got(0)) & " " & integer'image(got(1)) & " " & integer'image(got(2)) & " drops " & integer'image(drops)
      & " acc " & integer'image(acc);
    stop <= true;
    wait;
  end process;
end architecture;
