library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity prio_enc is
  port (req : in std_logic_vector(7 downto 0); mask : in std_logic_vector(7 downto 0);
        grant : out std_logic_vector(7 downto 0); idx : out unsigned(2 downto 0); any : out std_logic);
end entity;

architecture rtl of prio_enc is
begin
  process (all)
    variable m : std_logic_vector(7 downto 0);
  begin
    m := req and not mask;
    grant <= (others => '0');
    idx <= (others => '0');
    any <= or m;
    for i in 7 downto 0 loop
      if m(i) = '1' then
        grant(i) <= '1';
        idx <= to_unsigned(i, 3);
        exit;
      end if;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal req, mask, grant : std_logic_vector(7 downto 0) := (others => '0');
  signal idx : unsigned(2 downto 0);
  signal any : std_logic;

  function ref_idx(r, m : natural) return integer is
    variable v : natural := r;
    variable k : integer := -1;
  begin
    for i in 0 to 7 loop
      if (v mod 2 = 1) and ((m / 2 ** i) mod 2 = 0) then
        k := i;
      end if;
      v := v / 2;
    end loop;
    return k;
  end function;
begin
  dut : entity work.prio_enc port map (req => req, mask => mask, grant => grant, idx => idx, any => any);

  process
    variable k, errors, none : integer := 0;
    variable pattern : natural;
  begin
    for m in 0 to 15 loop
      for r in 0 to 255 loop
        req <= std_logic_vector(to_unsigned(r, 8));
        mask <= std_logic_vector(to_unsigned(m * 17 mod 256, 8));
        wait for 1 ns;
        k := ref_idx(r, m * 17 mod 256);
        if k < 0 then
          none := none + 1;
          if any /= '0' or grant /= x"00" then
            errors := errors + 1;
          end if;
        elsif any /= '1' or to_integer(idx) /= k or grant /= std_logic_vector(to_unsigned(2 ** k, 8)) then
          errors := errors + 1;
          if errors < 4 then
            report "req " & to_hstring(req) & " mask " & to_hstring(mask) & " grant " & to_hstring(grant) & " expected bit " & integer'image(k) severity error;
          end if;
        end if;
      end loop;
    end loop;
    report "checked " & integer'image(16 * 256) & " vectors, " & integer'image(none) & " idle, " & integer'image(errors) & " errors at " & time'image(now);
    mask <= x"00";
    req <= "0000000X";
    wait for 1 ns;
    report "with X request: any=" & std_logic'image(any) & " grant=" & to_string(grant);
    req <= "1000000X";
    wait for 1 ns;
    report "with X below: any=" & std_logic'image(any) & " grant=" & to_string(grant) & " idx=" & to_string(idx);
    wait;
  end process;
end architecture;
